#pragma once
// Mappers: what the names in a server rule mean for the purchase in progress. A rule's "user_choice",
// "json_param" and "input_value" operands name a value; the mapper looks the name up in the matching table
// (name → name of one of its own value operations) and runs that operation.
//
//   class PriceMapper : public VDCheckoutCommonExpressionBaseMapper {
//     ...  // fills userChoiceDict in its constructor, answers its operations from operationTable()
//   };
//   condition->evaluateWithMapper(mapper);
//
// Only the operations in the mapper class's own operation table can ever run: a name in a rule selects a
// table entry and never names an operation directly; an entry that points to an operation the class lacks
// answers nothing. Tables are fixed at creation; operations read their sources at each call.
// Main loop only (like the delegates the operations read).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

// A rule's operand value; nothing is std::nullopt.
using VDCheckoutCommonRuleValue = std::optional<platform::json::Value>;

class VDCheckoutCommonExpressionMapperProtocol {
 public:
  virtual ~VDCheckoutCommonExpressionMapperProtocol() = default;
  virtual VDCheckoutCommonRuleValue userChoiceDataWithString(const std::string& name) = 0;
  virtual VDCheckoutCommonRuleValue jsonParamDataWithString(const std::string& name) = 0;
  virtual VDCheckoutCommonRuleValue inputValueDataWithString(const std::string& name) = 0;
};

class VDCheckoutCommonExpressionBaseMapper : public platform::Object, public VDCheckoutCommonExpressionMapperProtocol {
  VD_OBJECT(VDCheckoutCommonExpressionBaseMapper)

 public:
  using Table = std::map<std::string, std::string>;
  // One value operation of a mapper class, called on the mapper it belongs to.
  using Operation = std::function<VDCheckoutCommonRuleValue(VDCheckoutCommonExpressionBaseMapper&)>;
  using OperationTable = std::map<std::string, Operation>;

  // Without tables: answers no name at all.
  VDCheckoutCommonExpressionBaseMapper() = default;
  VDCheckoutCommonExpressionBaseMapper(Table userChoiceDict, Table jsonParamDict, Table inputValueDict)
      : userChoiceDict_(std::move(userChoiceDict)),
        jsonParamDict_(std::move(jsonParamDict)),
        inputValueDict_(std::move(inputValueDict)) {}

  VDCheckoutCommonRuleValue userChoiceDataWithString(const std::string& name) override;
  VDCheckoutCommonRuleValue jsonParamDataWithString(const std::string& name) override;
  VDCheckoutCommonRuleValue inputValueDataWithString(const std::string& name) override;
  // The result of this mapper's own value operation `operation`, or nothing when the class has none.
  VDCheckoutCommonRuleValue executeMethodString(const std::string& operation);

  const Table& userChoiceDict() const { return userChoiceDict_; }
  void setUserChoiceDict(Table table) { userChoiceDict_ = std::move(table); }
  const Table& jsonParamDict() const { return jsonParamDict_; }
  void setJsonParamDict(Table table) { jsonParamDict_ = std::move(table); }
  const Table& inputValueDict() const { return inputValueDict_; }
  void setInputValueDict(Table table) { inputValueDict_ = std::move(table); }

 protected:
  // The value operations of the mapper's class (none in the base). A subclass answers a static table.
  virtual const OperationTable& operationTable() const;

 private:
  VDCheckoutCommonRuleValue lookUp(const Table& table, const std::string& name);

  Table userChoiceDict_;
  Table jsonParamDict_;
  Table inputValueDict_;
};

// The current text of one form input, which form rules name as the input value "this".
class VDCheckoutCommonInputProtocol {
 public:
  virtual ~VDCheckoutCommonInputProtocol() = default;
  virtual std::optional<std::string> textFieldText() const = 0;
};

// The mapper of one form input: input value { "this" → getInputValue }, the other tables empty.
class VDCheckoutCommonExpressionMapper : public VDCheckoutCommonExpressionBaseMapper {
  VD_OBJECT(VDCheckoutCommonExpressionMapper)

 public:
  VDCheckoutCommonExpressionMapper() : VDCheckoutCommonExpressionMapper(nullptr) {}
  explicit VDCheckoutCommonExpressionMapper(std::shared_ptr<VDCheckoutCommonInputProtocol> input);

  const std::shared_ptr<VDCheckoutCommonInputProtocol>& input() const { return input_; }
  void setInput(std::shared_ptr<VDCheckoutCommonInputProtocol> input) { input_ = std::move(input); }
  // The input's current text; nothing without an input or text.
  VDCheckoutCommonRuleValue getInputValue() const;

 protected:
  const OperationTable& operationTable() const override;

 private:
  std::shared_ptr<VDCheckoutCommonInputProtocol> input_;
};
