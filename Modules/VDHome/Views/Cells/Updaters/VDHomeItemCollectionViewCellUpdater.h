#pragma once
// Fills an item mosaic cell from an item and decides which price texts it shows (first matching case):
//
//   1  show_price_and_installments, price and installments   formatted price; installments line; the
//                                                           interest-free text when interest-free
//   2  (price or installments), interest-free, installments the installments text as the price; the
//                                                           interest-free text
//   3  price or installments                                formatted price (empty without a price or a
//                                                           currency)
//   4  neither                                              the to-be-agreed text
//
// Prices use the shared price formatter without decimals. Outside prototype mode the cell also gets its
// picture, favourite state, free-shipping icon and discount ("25% OFF"). Main loop only.

#include <optional>
#include <string>

class VDHomeItemMosaicView;
class VDHomeItemModel;

class VDHomeItemCollectionViewCellUpdater {
 public:
  static void updateCellItemIsPrototype(VDHomeItemMosaicView& cell, const VDHomeItemModel& item, bool isPrototype);
  // "<quantity>x <symbol> <amount>", e.g. "6x $ 250".
  static std::string installmentsWithItemModel(const VDHomeItemModel& item);
};
