#include "VDVIP/Classifieds/VDVIPDeveloperSellerCard.h"

#include <algorithm>
#include <map>

#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "UI/Layers/Layer.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Html/VDHtml.h"
#include "VDVIP/Model/VDVIP.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_ABSTRACT_CLASS(VDVIPDeveloperSellerInfoReputationModel, VDVIPSectionReputationModel);
VD_REGISTER_ABSTRACT_CLASS(VDVIPDeveloperSellerInfoModel, VDVIPSectionModel);
VD_REGISTER_CLASS(VDVIPDeveloperSellerInfoPropertyView, VDVIPView);
VD_REGISTER_CLASS(VDVIPDeveloperSellerInfoPhonesView, VDVIPView);
VD_REGISTER_CLASS(VDVIPDeveloperSellerInfoSectionView, VDVIPSectionView);

namespace {

constexpr double kMargin = 16;
constexpr double kLineHeight = 20;
constexpr double kButtonHeight = 48;

std::string htmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

platform::Ref<platform::Label> makeLabel(platform::View& parent, const platform::Font& font,
                                         const platform::Color& color) {
  auto label = std::make_shared<platform::Label>();
  label->setFont(font);
  label->setTextColor(color);
  label->setNumberOfLines(0);
  parent.addSubview(label);
  return label;
}

}  // namespace

// ---- Models ----

VDVIPDeveloperSellerInfoReputationModel::VDVIPDeveloperSellerInfoReputationModel(platform::json::ObjectView d)
    : VDVIPSectionReputationModel(d) {
  if (auto text = vd_stringForKey(d, "title"))
    title = "<font face=\"Proxima Nova\" style=\"font-size:15px\" color=\"#999\">" + htmlEscaped(*text) + "</font>";
}

std::string VDVIPDeveloperSellerInfoReputationModel::reputationImageName() const {
  static const std::map<std::string, std::string> levels{{"1_red", "lvl1"},    {"2_orange", "lvl2"},
                                                         {"3_yellow", "lvl3"}, {"4_light_green", "lvl4"},
                                                         {"5_green", "lvl5"},  {"0_grey", "lvl0"}};
  auto level = levelId ? levels.find(*levelId) : levels.end();
  std::string styleText = style ? std::to_string(static_cast<long long>(*style)) : "";
  return "VDVIPreputation_v" + styleText + "_" + (level == levels.end() ? std::string() : level->second);
}

VDVIPDeveloperSellerInfoModel::VDVIPDeveloperSellerInfoModel(platform::json::ObjectView d)
    : VDVIPSectionModel(d),
      title(vd_stringForKey(d, "title")),
      name(vd_stringForKey(d, "name")),
      logo(vd_stringForKey(d, "logo_url")),
      phonesTitle(vd_stringForKey(d, "phones_label")),
      phones(loadPhonesFromJSON(vd_arrayForKey(d, "phones"))),
      properties(loadPropertiesJSON(vd_arrayForKey(d, "properties"))),
      reputation(
          std::make_shared<VDVIPDeveloperSellerInfoReputationModel>(vd_dictionaryForKey(d, "seller_reputation"))) {}

std::vector<VDVIPDeveloperSellerInfoPhoneModel> VDVIPDeveloperSellerInfoModel::loadPhonesFromJSON(
    const platform::json::Array* array) {
  std::vector<VDVIPDeveloperSellerInfoPhoneModel> phones;
  if (!array) return phones;
  for (const auto& element : *array) {
    auto value = vd_stringForKey(element, "value");
    if (value && !value->empty()) phones.push_back({vd_stringForKey(element, "label"), *value});
  }
  return phones;
}

std::vector<VDVIPDeveloperSellerInfoPropertyModel> VDVIPDeveloperSellerInfoModel::loadPropertiesJSON(
    const platform::json::Array* array) {
  std::vector<VDVIPDeveloperSellerInfoPropertyModel> properties;
  if (!array) return properties;
  for (const auto& element : *array)
    if (platform::json::asObject(element))
      properties.push_back({vd_stringForKey(element, "label"), vd_stringForKey(element, "value")});
  return properties;
}

// ---- Property row ----

VDVIPDeveloperSellerInfoPropertyView::VDVIPDeveloperSellerInfoPropertyView() {
  title_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeXSmall), vd_kelto_grey());
  value_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeSmall), vd_kelto_black());
}

void VDVIPDeveloperSellerInfoPropertyView::configureWithTitleAndValue(const std::optional<std::string>& title,
                                                                      const std::optional<std::string>& value) {
  title_->setText(title.value_or(""));
  value_->setText(value.value_or(""));
}

platform::Size VDVIPDeveloperSellerInfoPropertyView::sizeThatFits(const platform::Size& fitting) const {
  return {fitting.width, 2 * kLineHeight};
}

void VDVIPDeveloperSellerInfoPropertyView::layoutSubviews() {
  VDVIPView::layoutSubviews();
  title_->setFrame(platform::Rect(0, 0, bounds().width(), kLineHeight));
  value_->setFrame(platform::Rect(0, kLineHeight, bounds().width(), kLineHeight));
}

// ---- Phones ----

VDVIPDeveloperSellerInfoPhonesView::VDVIPDeveloperSellerInfoPhonesView() {
  title_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeSmall), vd_kelto_black());
}

void VDVIPDeveloperSellerInfoPhonesView::resetUI() {
  title_->setText("");
  for (const auto& button : buttons_) button->removeFromSuperview();
  buttons_.clear();
}

void VDVIPDeveloperSellerInfoPhonesView::configureWithPhonesAndTitle(
    std::vector<VDVIPDeveloperSellerInfoPhoneModel> phones, const std::optional<std::string>& title) {
  resetUI();
  if (canMakePhoneCalls()) title_->setText(title.value_or(""));
  phones_ = std::move(phones);
  platform::Weak<VDVIPDeveloperSellerInfoPhonesView> weak = weakSelf<VDVIPDeveloperSellerInfoPhonesView>();
  for (size_t i = 0; i < phones_.size(); ++i) {
    auto button = std::make_shared<platform::Button>(phones_[i].label.value_or(""));
    button->setTag(static_cast<int>(i));
    button->setTitleFont(vd_regularSystemFontOfSize(kVDFontsSizeMedium));
    button->setTitleColor(vd_kelto_blue());
    button->setTitleColor(platform::Color::rgb255(48, 92, 186), platform::ControlState::Highlighted);
    button->setTitleColor(platform::Color::rgb255(212, 229, 255), platform::ControlState::Disabled);
    button->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control& control) {
      if (auto view = weak.lock()) view->phoneButtonTapped(control.tag());
    });
    addSubview(button);
    buttons_.push_back(button);
  }
  setNeedsLayout();
}

void VDVIPDeveloperSellerInfoPhonesView::phoneButtonTapped(int tag) {
  if (!phoneTappedBlock) return;
  bool inList = tag >= 0 && static_cast<size_t>(tag) < phones_.size();
  phoneTappedBlock(inList ? &phones_[static_cast<size_t>(tag)] : nullptr);
}

platform::Size VDVIPDeveloperSellerInfoPhonesView::sizeThatFits(const platform::Size& fitting) const {
  double height = kLineHeight;
  if (!buttons_.empty())
    height += kFirstButtonTop + static_cast<double>(buttons_.size()) * kButtonMinHeight +
              static_cast<double>(buttons_.size() - 1) * kButtonSpacing;
  return {fitting.width, height};
}

void VDVIPDeveloperSellerInfoPhonesView::layoutSubviews() {
  VDVIPView::layoutSubviews();
  title_->setFrame(platform::Rect(0, 0, bounds().width(), kLineHeight));
  double y = kLineHeight + kFirstButtonTop;
  for (const auto& button : buttons_) {
    button->setFrame(platform::Rect(0, y, bounds().width(), kButtonMinHeight));
    y += kButtonMinHeight + kButtonSpacing;
  }
}

// ---- Card ----

VDVIPDeveloperSellerInfoSectionView::VDVIPDeveloperSellerInfoSectionView()
    : logo_(std::make_shared<platform::ImageView>()),
      developer_(std::make_shared<VDVIPDeveloperSellerInfoPropertyView>()),
      thermometer_(std::make_shared<platform::ImageView>()),
      phones_(std::make_shared<VDVIPDeveloperSellerInfoPhonesView>()),
      button_(std::make_shared<VDButton>(0)),
      disclosure_(std::make_shared<platform::ImageView>()) {
  title_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeMedium), vd_kelto_black());
  reputation_ = std::make_shared<platform::Label>();
  reputation_->setNumberOfLines(0);
  disclosure_->setImageName("VDVIPDisclosure");
  button_->setAccessibilityIdentifier("developer_seller.action");
  for (const platform::Ref<platform::View>& view : std::initializer_list<platform::Ref<platform::View>>{
           logo_, developer_, thermometer_, reputation_, phones_, button_, disclosure_})
    addSubview(view);
}

void VDVIPDeveloperSellerInfoSectionView::loadView() {
  VDVIPSectionView::loadView();
  if (built_) return;  // built once
  built_ = true;
  addTopSeparatorLineWithColor(vd_kelto_mid_grey());
  auto section = vipSection();
  auto model = std::dynamic_pointer_cast<VDVIPDeveloperSellerInfoModel>(section ? section->model : nullptr);
  if (!model) return;
  auto page = vipInfo();
  button_->setStyle(0);
  button_->setEnabled(!isLoggedUserASellerUser(page ? page->mainInfo->sellerId : std::nullopt));
  auto label = page && page->mainInfo->mainAction ? page->mainInfo->mainAction->label : std::nullopt;
  button_->setButtonTitle(label.value_or(VDVIPUtils::vipLocalizedString("VDVIP_fast_access_contact_button_title")));
  platform::Weak<VDVIPDeveloperSellerInfoSectionView> weak = weakSelf<VDVIPDeveloperSellerInfoSectionView>();
  button_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto card = weak.lock()) card->actionButtonTapped();
  });
  title_->setText(section->title.value_or(""));
  developer_->configureWithTitleAndValue(model->title, model->name);
  phones_->configureWithPhonesAndTitle(model->phones, model->phonesTitle);
  phones_->phoneTappedBlock = [weak](const VDVIPDeveloperSellerInfoPhoneModel* phone) {
    auto card = weak.lock();
    if (card && phone && card->phoneTappedBlock) card->phoneTappedBlock(phone->phone);
  };
  addPropertyViews(model->properties);
  loadLogoFromImageURL(model->logo);
  disclosure_->setHidden(!section->url);
  showReputation(model->reputation.get());
  updateDeveloperLogoVisibility();
}

void VDVIPDeveloperSellerInfoSectionView::actionButtonTapped() {
  if (actionTappedBlock) actionTappedBlock(vipSection());
}

void VDVIPDeveloperSellerInfoSectionView::showReputation(const VDVIPDeveloperSellerInfoReputationModel* reputation) {
  reputationShown_ = false;
  thermometer_->setHidden(true);
  reputation_->setHidden(true);
  if (!reputation || !reputation->title || reputation->title->empty()) return;
  auto text = VDHtml::attributedStringWithHtmlAttributes(*reputation->title);
  if (!text.ok()) return;
  auto bundle = VDVIPUtils::vipBundle();
  auto name = reputation->reputationImageName();
  thermometer_->setImageName(
      bundle->imageNamed(name) ? name : VDVIPDeveloperSellerInfoReputationModel::reputationDefaultImage());
  reputation_->setAttributedText(*text);
  thermometer_->setHidden(false);
  reputation_->setHidden(false);
  reputationShown_ = true;
}

void VDVIPDeveloperSellerInfoSectionView::addPropertyViews(
    const std::vector<VDVIPDeveloperSellerInfoPropertyModel>& properties) {
  for (const auto& view : properties_) view->removeFromSuperview();
  properties_.clear();
  for (const auto& property : properties) {
    auto view = std::make_shared<VDVIPDeveloperSellerInfoPropertyView>();
    view->configureWithTitleAndValue(property.label, property.value);
    addSubview(view);
    properties_.push_back(view);
  }
}

void VDVIPDeveloperSellerInfoSectionView::loadLogoFromImageURL(const std::optional<std::string>& address) {
  logo_->layer()->setCornerRadius(4);
  logo_->layer()->setMasksToBounds(true);
  logo_->layer()->setBorderWidth(1);
  logo_->layer()->setBorderColor(platform::Color::rgba(0.8, 0.8, 0.8, 0.25));
  std::string trimmed = address ? platform::text::trimmed(*address) : "";
  if (trimmed.empty()) return;
  // An address that is already a URL is used as it is: encoding it again would double its escapes.
  std::string url =
      platform::Url::parse(trimmed) ? trimmed : platform::percentEncode(trimmed, platform::Allowed::QueryValue);
  platform::Weak<VDVIPDeveloperSellerInfoSectionView> weak = weakSelf<VDVIPDeveloperSellerInfoSectionView>();
  vd_setImageFromURL(logo_, url, std::nullopt, [weak](const VDWebImageResult&) {
    if (auto card = weak.lock()) card->updateDeveloperLogoVisibility();
  });
}

void VDVIPDeveloperSellerInfoSectionView::updateDeveloperLogoVisibility() {
  logoShown_ = logo_->image().has_value();
  setNeedsLayout();
}

platform::Size VDVIPDeveloperSellerInfoSectionView::sizeThatFits(const platform::Size& fitting) const {
  double width = std::max(0.0, fitting.width - 2 * kMargin);
  double height = kMargin + kLineHeight + 8 + std::max(developerLogoImageViewWidth(), 2 * kLineHeight) + 8;
  if (reputationShown_) height += kLineHeight + 8;
  height += static_cast<double>(properties_.size()) * (2 * kLineHeight + kPropertySpacing);
  height += phones_->sizeThatFits({width, platform::kUnlimited}).height + 8 + kButtonHeight + kMargin;
  return {fitting.width, height};
}

void VDVIPDeveloperSellerInfoSectionView::layoutSubviews() {
  VDVIPSectionView::layoutSubviews();
  double width = std::max(0.0, bounds().width() - 2 * kMargin);
  double y = kMargin;
  title_->setFrame(platform::Rect(kMargin, y, width - 20, kLineHeight));
  disclosure_->setFrame(platform::Rect(bounds().width() - kMargin - 12, y + 4, 12, 12));
  y += kLineHeight + 8;
  double logoWidth = developerLogoImageViewWidth();
  double space = logoShown_ ? kLogoSpace : 0;
  logo_->setFrame(platform::Rect(kMargin, y, logoWidth, logoWidth));
  developer_->setFrame(platform::Rect(kMargin + logoWidth + space, y, width - logoWidth - space, 2 * kLineHeight));
  y += std::max(logoWidth, 2 * kLineHeight) + 8;
  if (reputationShown_) {
    thermometer_->setFrame(platform::Rect(kMargin, y, 60, kLineHeight));
    reputation_->setFrame(platform::Rect(kMargin + 68, y, width - 68, kLineHeight));
    y += kLineHeight + 8;
  }
  for (const auto& property : properties_) {
    property->setFrame(platform::Rect(kMargin, y, width, 2 * kLineHeight));
    y += 2 * kLineHeight + kPropertySpacing;
  }
  double phonesHeight = phones_->sizeThatFits({width, platform::kUnlimited}).height;
  phones_->setFrame(platform::Rect(kMargin, y, width, phonesHeight));
  y += phonesHeight + 8;
  button_->setFrame(platform::Rect(kMargin, y, width, kButtonHeight));
}
