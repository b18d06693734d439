#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

namespace {

template <class Record>
void addToFront(const Record& record, std::vector<Record>& list, int64_t maximum) {
  maximum = std::clamp<int64_t>(maximum, 0, kVDMaxHistoryToSave);
  list.erase(std::remove(list.begin(), list.end(), record), list.end());
  list.insert(list.begin(), record);
  if (list.size() > static_cast<size_t>(maximum)) list.resize(static_cast<size_t>(maximum));
}

// "<id>-<date>" for the first entries that may be sent, joined with ",".
template <class List, class IdOf, class DateOf>
std::string mergeParameter(const List& list, IdOf idOf, DateOf dateOf) {
  std::string param;
  const size_t count = VDNavigationHistoryHelper::amountToSend(list);
  for (size_t i = 0; i < count; ++i) {
    if (i) param += ",";
    const std::optional<platform::Date> date = dateOf(list[i]);
    param += idOf(list[i]).value_or("") + "-" +
             (date ? VDNavigationHistoryHelper::formatDateForQueryString(*date) : std::string());
  }
  return param;
}

}  // namespace

void VDNavigationHistoryHelper::addHistorySearchToArrayWithMaxElementsQty(const VDHistorySearch& search,
                                                                          VDHistorySearchList& list, int64_t maximum) {
  addToFront(search, list, maximum);
}

void VDNavigationHistoryHelper::addHistorySearchToArray(const VDHistorySearch& search, VDHistorySearchList& list) {
  addToFront(search, list, kVDMaxHistoryToSave);
}

void VDNavigationHistoryHelper::addHistoryItemToArray(const VDHistoryItem& item, VDHistoryItemList& list) {
  addToFront(item, list, kVDMaxHistoryToSave);
}

bool VDNavigationHistoryHelper::removeHistorySearchFromArrayWithLogicalDelete(const VDHistorySearch& search,
                                                                              VDHistorySearchList& list,
                                                                              bool logicalDelete) {
  auto found = std::find(list.begin(), list.end(), search);
  if (found == list.end()) return false;
  if (logicalDelete) {
    found->setDeleted(true);
  } else {
    list.erase(found);
  }
  return true;
}

bool VDNavigationHistoryHelper::removeHistorySearchFromArray(const VDHistorySearch& search, VDHistorySearchList& list) {
  return removeHistorySearchFromArrayWithLogicalDelete(search, list, false);
}

bool VDNavigationHistoryHelper::undoRemoveHistorySearchFromArray(const VDHistorySearch& search,
                                                                 VDHistorySearchList& list) {
  auto found = std::find(list.begin(), list.end(), search);
  if (found == list.end()) return false;
  found->setDeleted(false);
  return true;
}

VDHistorySearchList VDNavigationHistoryHelper::filterLogicalDeletedHistoryQueriesFromArray(
    const VDHistorySearchList& list) {
  VDHistorySearchList kept;
  std::copy_if(list.begin(), list.end(), std::back_inserter(kept), [](const auto& s) { return !s.deleted(); });
  return kept;
}

VDHistorySearchList VDNavigationHistoryHelper::getLogicalDeletedHistoryQueriesFromArray(
    const VDHistorySearchList& list) {
  VDHistorySearchList deleted;
  std::copy_if(list.begin(), list.end(), std::back_inserter(deleted), [](const auto& s) { return s.deleted(); });
  return deleted;
}

platform::PropertyValue::Array VDNavigationHistoryHelper::historySearchArrayToDictionaryArray(
    const VDHistorySearchList& list) {
  return historySearchArrayToDictionaryArrayWithDateFormatter(list, nullptr);
}

platform::PropertyValue::Array VDNavigationHistoryHelper::historySearchArrayToDictionaryArrayWithDateFormatter(
    const VDHistorySearchList& list, const platform::DateFormatter* formatter) {
  platform::PropertyValue::Array array;
  for (const auto& search : list) {
    if (auto dictionary = search.convertToDictionaryWithDateFormatter(formatter)) array.emplace_back(*dictionary);
  }
  return array;
}

VDHistorySearchList VDNavigationHistoryHelper::dictionaryArrayToHistorySearchArray(
    const platform::PropertyValue::Array& array) {
  return dictionaryArrayToHistorySearchArrayWithDateFormatter(array, nullptr);
}

VDHistorySearchList VDNavigationHistoryHelper::dictionaryArrayToHistorySearchArrayWithDateFormatter(
    const platform::PropertyValue::Array& array, const platform::DateFormatter* formatter) {
  VDHistorySearchList list;
  for (const auto& element : array) {
    if (auto search = VDHistorySearch::initWithDictionaryAndDateFormatter(element, formatter)) list.push_back(*search);
  }
  return list;
}

platform::PropertyValue::Array VDNavigationHistoryHelper::historyItemArrayToDictionaryArray(
    const VDHistoryItemList& list) {
  platform::PropertyValue::Array array;
  for (const auto& item : list) {
    if (auto dictionary = item.convertToDictionary()) array.emplace_back(*dictionary);
  }
  return array;
}

VDHistoryItemList VDNavigationHistoryHelper::dictionaryArrayToHistoryItemArray(
    const platform::PropertyValue::Array& array) {
  return dictionaryArrayToHistoryItemArrayWithDateFormatter(array, nullptr);
}

VDHistoryItemList VDNavigationHistoryHelper::dictionaryArrayToHistoryItemArrayWithDateFormatter(
    const platform::PropertyValue::Array& array, const platform::DateFormatter* formatter) {
  VDHistoryItemList list;
  for (const auto& element : array) {
    if (auto item = VDHistoryItem::initWithDictionaryAndDateFormatter(element, formatter)) list.push_back(*item);
  }
  return list;
}

std::string VDNavigationHistoryHelper::convertHistorySearchArrayToParam(const VDHistorySearchList& list) {
  return mergeParameter(
      list, [](const VDHistorySearch& search) { return search.query(); },
      [](const VDHistorySearch& search) { return search.dateVisited(); });
}

std::string VDNavigationHistoryHelper::convertHistoryItemArrayToParam(const VDHistoryItemList& list) {
  return mergeParameter(
      list, [](const VDHistoryItem& item) { return item.itemId; },
      [](const VDHistoryItem& item) { return item.dateVisited; });
}

platform::DateFormatter VDNavigationHistoryHelper::dateFormaterWithFormat(const std::string& format) {
  return platform::DateFormatter(format, "en_US_POSIX", "UTC");
}

platform::DateFormatter VDNavigationHistoryHelper::dateFormaterToGETFromAPI() {
  return dateFormaterWithFormat(kVDHistoryDateFormatGETFromAPI);
}

platform::DateFormatter VDNavigationHistoryHelper::dateFormaterToPostOnAPI() {
  return dateFormaterWithFormat(kVDHistoryDateFormatPostOnAPI);
}

std::string VDNavigationHistoryHelper::formatDateForQueryString(platform::Date date) {
  return dateFormaterWithFormat(kVDHistoryDateFormatQueryString).stringFromDate(date);
}

std::string VDNavigationHistoryHelper::localizedString(const std::string& key) {
  return VDSDKBundle::localizedString(key, kVDHistoryNavigationLocalizableTable, kVDHistoryBundleName);
}
