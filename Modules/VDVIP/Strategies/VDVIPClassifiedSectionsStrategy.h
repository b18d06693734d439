#pragma once
// The section strategy of classified items (services, motors, real estate): their card table, the header
// card it preloads and its favourite button. Contact, call, reservation and contract actions come with the
// classified sections. Main loop.

#include <map>
#include <string>

#include "VDVIP/Strategies/VDVIPSectionsStrategy.h"

class VDVIPClassifiedSectionsStrategy : public VDVIPSectionsStrategy {
  VD_OBJECT(VDVIPClassifiedSectionsStrategy)

 public:
  VDVIPClassifiedSectionsStrategy();

  platform::Ref<VDVIPSectionView> sectionViewForSection(const platform::Ref<VDVIPSection>& section) override;
  std::optional<InteractionMaker> actionSelectorForType(const std::optional<std::string>& type) const override;
  VDVIPCards getSectionsViewArray() override;
  VDVIPCards viewsForPreLoading() override;
  void reloadPreloadedViews() override;
  std::function<void(int state)> getFavoritesTappedBlock() override;
  void setFavoriteSelected(bool selected) override;
  void didFailAddingFavorite() override { setFavoriteSelected(false); }
  void didCancelAddFavorite() override { setFavoriteSelected(false); }
  void didFailRemovingFavorite() override { setFavoriteSelected(true); }
  void didCancelRemoveFavorite() override { setFavoriteSelected(true); }

  const platform::Ref<VDVIPClassifiedBasicInfoView>& headerView() const { return headerView_; }

 private:
  std::map<std::string, CardBuilder> sectionsDictionary_;
  platform::Ref<VDVIPClassifiedBasicInfoView> headerView_;
};
