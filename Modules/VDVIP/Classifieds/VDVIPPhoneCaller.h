#pragma once
// Calling a classified item's seller.
//
//   auto caller = std::make_shared<VDVIPPhoneCaller>(phones, [](const std::string& phone, size_t index) {});
//   caller->call();   // no phone: nothing; one: dialled at once; several: a modal list to pick from
//
// Dialling goes through VDVIPDeviceCapabilities::vdvip_callTo ("tel", only what a phone number can hold).
// The list is a VDModal titled "VDVIP_call_to_modal_title" over a VDVIPOptionSelectorController of
// VDVIPPhoneOptionCell rows, 60 points each, that never scrolls. A pick dials the phone, then tells the
// selection block (phone, position from 0), then closes the modal. The pick holds the caller weakly: whoever
// shows the list keeps the caller until the user picks. Main loop only.
//
// VDVIPPhoneCallTrackerService tells the server that a call to an item's seller is about to be placed:
// GET "/metrics/phone_call" on the item page API with "item_id", "rnd" (six digits that change every
// microsecond, so no two requests share a URL) and "device" "ios". Nobody waits for its answer.

#include <functional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/TableView.h"
#include "UI/Lists/TableViewCell.h"
#include "VDUI/Modal/VDModal.h"
#include "VDVIP/Services/VDVIPBaseService.h"

// A row of the option list: shows one item's text.
class VDVIPCellModalListable {
 public:
  virtual ~VDVIPCellModalListable() = default;
  virtual void setTitle(const std::string& title) = 0;
};

// One phone of the list, in the kit's blue.
class VDVIPPhoneOptionCell : public platform::TableViewCell, public VDVIPCellModalListable {
  VD_OBJECT(VDVIPPhoneOptionCell)

 public:
  VDVIPPhoneOptionCell();
  void setTitle(const std::string& title) override;
  void prepareForReuse() override;
  void layoutSubviews() override;
  const platform::Ref<platform::Label>& lbTitle() const { return title_; }

 private:
  platform::Ref<platform::Label> title_;
};

// A list of texts, one row of `cellClass` (a registered class that is VDVIPCellModalListable) per item, as
// tall as its rows; a tap on a row reports the item and its position. It never closes itself.
class VDVIPOptionSelectorController : public VDViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate {
  VD_OBJECT(VDVIPOptionSelectorController)

 public:
  using Block = std::function<void(const std::string& item, size_t index)>;
  static constexpr double kCellHeight = 60;

  VDVIPOptionSelectorController() = default;
  // initWithItems:cellClass:actionBlock:
  static platform::Ref<VDVIPOptionSelectorController> initWithItemsCellClassActionBlock(std::vector<std::string> items,
                                                                                        std::string cellClass,
                                                                                        Block block);
  void didSelectIndex(size_t index);

  const std::vector<std::string>& items() const { return items_; }
  const platform::Ref<platform::TableView>& listTableView() const { return table_; }
  // The list's height: the items' rows.
  double heightListTableView() const { return static_cast<double>(items_.size()) * kCellHeight; }

  int numberOfRowsInSection(platform::TableView&, int) override { return static_cast<int>(items_.size()); }
  platform::Ref<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                      const platform::IndexPath& indexPath) override;
  std::optional<double> heightForRowAt(platform::TableView&, const platform::IndexPath&) override {
    return kCellHeight;
  }
  void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  std::vector<std::string> items_;
  std::string cellClass_;
  Block block_;
  platform::Ref<platform::TableView> table_;
};

class VDVIPPhoneCaller : public platform::Object {
  VD_OBJECT(VDVIPPhoneCaller)

 public:
  using SelectPhoneBlock = std::function<void(const std::string& phone, size_t index)>;

  VDVIPPhoneCaller() = default;
  // initWithPhone:
  explicit VDVIPPhoneCaller(const std::string& phone) : phones_{phone} {}
  // initWithPhones:didSelectPhoneBlock:
  VDVIPPhoneCaller(std::vector<std::string> phones, SelectPhoneBlock block)
      : phones_(std::move(phones)), selectPhoneBlock_(std::move(block)) {}

  void call();
  const std::vector<std::string>& phones() const { return phones_; }
  // The shown phone list, until a phone is picked.
  const platform::Ref<VDModal>& modal() const { return modal_; }

 private:
  void showPhoneSelector();
  void hidePhoneSelector();

  std::vector<std::string> phones_;
  SelectPhoneBlock selectPhoneBlock_;
  platform::Ref<VDModal> modal_;
};

class VDVIPPhoneCallTrackerService : public VDVIPBaseService {
  VD_OBJECT(VDVIPPhoneCallTrackerService)

 public:
  static inline const std::string pathTrack = "/metrics/phone_call";

  VDVIPPhoneCallTrackerService() = default;
  // initWithItemId: a request without configuration when there is no item id (not to be sent).
  static platform::Ref<VDVIPPhoneCallTrackerService> initWithItemId(const std::optional<std::string>& itemId);
  // The microseconds of the current second, six digits.
  static std::string getRandomTrackerKey();
};
