#include "VDCheckout/Common/Model/Rules/VDCheckoutCommonExpressionMapper.h"

VD_REGISTER_CLASS(VDCheckoutCommonExpressionBaseMapper, Object);
VD_REGISTER_CLASS(VDCheckoutCommonExpressionMapper, VDCheckoutCommonExpressionBaseMapper);

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionBaseMapper::userChoiceDataWithString(const std::string& name) {
  return lookUp(userChoiceDict_, name);
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionBaseMapper::jsonParamDataWithString(const std::string& name) {
  return lookUp(jsonParamDict_, name);
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionBaseMapper::inputValueDataWithString(const std::string& name) {
  return lookUp(inputValueDict_, name);
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionBaseMapper::executeMethodString(const std::string& operation) {
  const auto& operations = operationTable();
  auto found = operations.find(operation);
  if (found == operations.end()) return std::nullopt;
  return found->second(*this);
}

const VDCheckoutCommonExpressionBaseMapper::OperationTable& VDCheckoutCommonExpressionBaseMapper::operationTable()
    const {
  static const OperationTable none;
  return none;
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionBaseMapper::lookUp(const Table& table, const std::string& name) {
  auto entry = table.find(name);
  if (entry == table.end()) return std::nullopt;
  return executeMethodString(entry->second);
}

VDCheckoutCommonExpressionMapper::VDCheckoutCommonExpressionMapper(std::shared_ptr<VDCheckoutCommonInputProtocol> input)
    : VDCheckoutCommonExpressionBaseMapper({}, {}, {{"this", "getInputValue"}}), input_(std::move(input)) {}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionMapper::getInputValue() const {
  if (!input_) return std::nullopt;
  auto text = input_->textFieldText();
  if (!text) return std::nullopt;
  return platform::json::Value(*text);
}

const VDCheckoutCommonExpressionBaseMapper::OperationTable& VDCheckoutCommonExpressionMapper::operationTable() const {
  static const OperationTable operations = {
      {"getInputValue",
       [](VDCheckoutCommonExpressionBaseMapper& mapper) {
         return static_cast<VDCheckoutCommonExpressionMapper&>(mapper).getInputValue();
       }},
  };
  return operations;
}
