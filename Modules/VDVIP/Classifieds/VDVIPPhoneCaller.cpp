#include "VDVIP/Classifieds/VDVIPPhoneCaller.h"

#include <cstdio>

#include "Foundation/Errors/Log.h"
#include "Foundation/Time/Clock.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDVIP/Utils/VDVIPDeviceCapabilities.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_CLASS(VDVIPPhoneOptionCell, TableViewCell);
VD_REGISTER_CLASS(VDVIPOptionSelectorController, VDViewController);
VD_REGISTER_CLASS(VDVIPPhoneCaller, Object);
VD_REGISTER_CLASS(VDVIPPhoneCallTrackerService, VDVIPBaseService);

// ---- Phone row ----

VDVIPPhoneOptionCell::VDVIPPhoneOptionCell() : title_(std::make_shared<platform::Label>()) {
  title_->setTextColor(vd_kelto_blue());
  title_->setFont(vd_lightSystemFontOfSize(kVDFontsSizeMedium));
  contentView()->addSubview(title_);
}

void VDVIPPhoneOptionCell::setTitle(const std::string& title) { title_->setText(title); }

void VDVIPPhoneOptionCell::prepareForReuse() {
  platform::TableViewCell::prepareForReuse();
  title_->setText("");
}

void VDVIPPhoneOptionCell::layoutSubviews() {
  platform::TableViewCell::layoutSubviews();
  auto bounds = contentView()->bounds();
  title_->setFrame(platform::Rect(16, 0, std::max(0.0, bounds.width() - 32), bounds.height()));
}

// ---- Option list ----

platform::Ref<VDVIPOptionSelectorController> VDVIPOptionSelectorController::initWithItemsCellClassActionBlock(
    std::vector<std::string> items, std::string cellClass, Block block) {
  auto selector = std::make_shared<VDVIPOptionSelectorController>();
  selector->items_ = std::move(items);
  selector->cellClass_ = std::move(cellClass);
  selector->block_ = std::move(block);
  return selector;
}

void VDVIPOptionSelectorController::viewDidLoad() {
  VDViewController::viewDidLoad();
  table_ = std::make_shared<platform::TableView>();
  table_->setAccessibilityIdentifier("option_selector.list");
  if (!table_->registerCellClassNamed(cellClass_, cellClass_))
    platform::assertionFailure("The option list's row class " + cellClass_ + " is not registered");
  table_->setDataSource(weakSelf<VDVIPOptionSelectorController>());
  table_->setDelegate(weakSelf<VDVIPOptionSelectorController>());
  // Exactly as tall as its rows: nothing to scroll.
  table_->setScrollEnabled(false);
  double height = heightListTableView();
  table_->setFrame(platform::Rect(0, 0, view()->frame().width(), height));
  table_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  view()->setFixedSize(platform::Size{platform::kUnlimited, height});
  view()->addSubview(table_);
  table_->reloadData();
}

platform::Ref<platform::TableViewCell> VDVIPOptionSelectorController::cellForRowAt(
    platform::TableView& table, const platform::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCell(cellClass_, indexPath);
  auto listable = std::dynamic_pointer_cast<VDVIPCellModalListable>(cell);
  if (!cell || !listable)
    return std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, "any");
  if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < items_.size())
    listable->setTitle(items_[static_cast<size_t>(indexPath.row)]);
  return cell;
}

void VDVIPOptionSelectorController::didSelectRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
  if (indexPath.row >= 0) didSelectIndex(static_cast<size_t>(indexPath.row));
}

void VDVIPOptionSelectorController::didSelectIndex(size_t index) {
  if (block_ && index < items_.size()) block_(items_[index], index);
}

// ---- Caller ----

void VDVIPPhoneCaller::call() {
  if (phones_.empty()) return;
  if (phones_.size() == 1) {
    VDVIPDeviceCapabilities::vdvip_callTo(phones_.front());
    return;
  }
  showPhoneSelector();
}

void VDVIPPhoneCaller::showPhoneSelector() {
  platform::Weak<VDVIPPhoneCaller> weak = weakSelf<VDVIPPhoneCaller>();
  auto selector = VDVIPOptionSelectorController::initWithItemsCellClassActionBlock(
      phones_, VDVIPPhoneOptionCell::staticClassName(), [weak](const std::string& phone, size_t index) {
        auto caller = weak.lock();
        if (!caller) return;
        VDVIPDeviceCapabilities::vdvip_callTo(phone);
        if (caller->selectPhoneBlock_) caller->selectPhoneBlock_(phone, index);
        caller->hidePhoneSelector();
      });
  modal_ =
      VDModal::showModalWithViewControllerTitle(selector, VDVIPUtils::vipLocalizedString("VDVIP_call_to_modal_title"));
}

void VDVIPPhoneCaller::hidePhoneSelector() {
  if (modal_) modal_->dismissModal();
  modal_.reset();
}

// ---- Call tracking ----

platform::Ref<VDVIPPhoneCallTrackerService> VDVIPPhoneCallTrackerService::initWithItemId(
    const std::optional<std::string>& itemId) {
  auto service = std::make_shared<VDVIPPhoneCallTrackerService>();
  if (!itemId) return service;
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(0);
  config->setBaseURLString(VDVIPUtils::vipApiURL());
  config->setPath(pathTrack);
  config->setQueryParams({{"item_id", *itemId}, {"rnd", getRandomTrackerKey()}, {"device", "ios"}});
  service->setConfig(config);
  return service;
}

std::string VDVIPPhoneCallTrackerService::getRandomTrackerKey() {
  char text[64];
  std::snprintf(text, sizeof text, "%9.6f", platform::timeIntervalSince1970(platform::Clock::now()));
  std::string key = text;
  return key.size() > 6 ? key.substr(key.size() - 6) : key;
}
