#include <gtest/gtest.h>

#include "VDCheckout/Common/Model/Rules/VDCheckoutCommonRules.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"

namespace json = platform::json;

namespace {

// A mapper with one user choice ("purchase.price" → 150), one table entry whose operation the class lacks
// ("shipping.type" → "getShippingType") and nothing else.
class PriceMapper : public VDCheckoutCommonExpressionBaseMapper {
 public:
  PriceMapper()
      : VDCheckoutCommonExpressionBaseMapper({{"purchase.price", "getPurchasePrice"}, {"shipping.type", "getShippingType"}},
                                             {}, {}) {}

 protected:
  const OperationTable& operationTable() const override {
    static const OperationTable operations = {
        {"getPurchasePrice", [](VDCheckoutCommonExpressionBaseMapper&) { return VDCheckoutCommonRuleValue(150); }},
        {"getSecret", [](VDCheckoutCommonExpressionBaseMapper&) { return VDCheckoutCommonRuleValue("secret"); }},
    };
    return operations;
  }
};

json::Value parse(const std::string& text) {
  auto value = json::parse(text);
  EXPECT_TRUE(value.ok()) << text;
  return value.ok() ? *value : json::Value();
}

// Builds the rule and evaluates it; a rule that is not built answers false, as its owner does.
bool evaluate(const std::string& rule, VDCheckoutCommonExpressionMapperProtocol& mapper) {
  auto value = parse(rule);
  auto condition = VDCheckoutCommonConditionCreator::conditionInstance(&value);
  return condition && condition->evaluateWithMapper(mapper);
}

std::string compare(const std::string& type, const std::string& left, const std::string& right) {
  return R"({"type":")" + type + R"(","expressions":[)" + left + "," + right + "]}";
}

TEST(CheckoutRulesEngine, OperatorsAndOperandKindsAnswerAsTheTableSays) {
  const std::string one = R"({"type":"number","value":1})";
  const std::string oneReal = R"({"type":"number","value":1.0})";
  const std::string oneText = R"({"type":"string","value":"1"})";
  const std::string price = R"({"type":"user_choice","value":"purchase.price"})";
  const std::string missing = R"({"type":"user_choice","value":"payment.type"})";
  const std::string noOperation = R"({"type":"user_choice","value":"shipping.type"})";
  auto text = [](const std::string& t) { return R"({"type":"string","value":")" + t + R"("})"; };
  auto number = [](const std::string& n) { return R"({"type":"number","value":)" + n + "}"; };
  struct Case {
    std::string rule;
    bool expected;
  } cases[] = {
      {R"({"type":"and","expressions":[]})", true},
      {R"({"type":"or","expressions":[]})", false},
      {R"({"type":"and"})", true},
      {R"({"type":"gt","expressions":[{"type":"number","value":10}]})", false},
      {compare("eq", one, oneReal), true},
      {compare("eq", one, oneText), false},
      {compare("not_eq", one, oneText), true},
      {compare("not_eq", oneText, one), true},
      {compare("gt", text("10"), text("9")), true},
      {compare("gt", text("abc"), text("-1")), true},
      {compare("lt", text(" 12abc"), text("13")), true},
      {compare("gte", text("a"), text("b")), true},  // both read as 0
      {compare("gt", number("2"), text("1")), false},
      {compare("gte", number("2"), number("2")), true},
      {compare("lt", number("2.5"), number("3")), true},
      {compare("eq", text("Abc"), text("abc")), false},
      {compare("eq", R"({"type":"number","value":true})", one), true},
      {compare("gt", one, R"({"type":"number","value":false})"), true},
      {compare("eq", missing, one), false},
      {compare("not_eq", missing, one), false},
      {compare("not_eq", noOperation, one), false},
      {compare("eq", price, number("150")), true},
      {compare("gt", price, number("100")), true},
      {compare("not_eq", one, missing), true},
      {compare("eq", R"({"type":"json_param","value":"purchase.price"})", number("150")), false},
      {compare("eq", R"({"type":"user_choice","value":"getSecret"})", text("secret")), false},
      {compare("eq", R"({"type":"number","value":[1]})", R"({"type":"number","value":[1]})"), false},
      // An unknown first operand moves the others up: 1 eq 1, the third is ignored.
      {R"({"type":"eq","expressions":[{"type":"date","value":5},)" + one + "," + oneReal + "," + text("x") + "]}",
       true},
      {R"({"type":"or","expressions":[{"type":"xor"},7,{"type":"and","expressions":[]}]})", true},
      {R"({"type":"and","expressions":[{"type":"or","expressions":[]},{"type":"and","expressions":[]}]})", false},
      {R"({"type":"nand","expressions":[]})", false},
      {R"({"expressions":[]})", false},
      {"[]", false},
  };
  PriceMapper mapper;
  for (const auto& c : cases) EXPECT_EQ(evaluate(c.rule, mapper), c.expected) << c.rule;
}

TEST(CheckoutRulesEngine, AMapperWithoutTablesAnswersNoName) {
  VDCheckoutCommonExpressionBaseMapper empty;
  EXPECT_EQ(empty.userChoiceDataWithString("purchase.price"), std::nullopt);
  EXPECT_EQ(empty.executeMethodString("getPurchasePrice"), std::nullopt);
  EXPECT_TRUE(evaluate(compare("eq", R"({"type":"number","value":3})", R"({"type":"number","value":3})"), empty));
  EXPECT_FALSE(evaluate(
      compare("not_eq", R"({"type":"user_choice","value":"purchase.price"})", R"({"type":"number","value":3})"),
      empty));
}

TEST(CheckoutRulesEngine, AFormRuleReadsTheFieldUnderEditAtEachEvaluation) {
  struct Field : VDCheckoutCommonInputProtocol {
    std::optional<std::string> text;
    std::optional<std::string> textFieldText() const override { return text; }
  };
  auto field = std::make_shared<Field>();
  VDCheckoutCommonExpressionMapper mapper(field);
  auto rule = parse(compare("not_eq", R"({"type":"input_value","value":"this"})", R"({"type":"string","value":""})"));
  auto condition = VDCheckoutCommonConditionCreator::conditionInstance(&rule);
  ASSERT_NE(condition, nullptr);
  field->text = "";
  EXPECT_FALSE(condition->evaluateWithMapper(mapper));
  field->text = "12345678";
  EXPECT_TRUE(condition->evaluateWithMapper(mapper));
  field->text.reset();
  EXPECT_FALSE(condition->evaluateWithMapper(mapper));
}

std::string nested(int levels, const std::string& innermost) {
  std::string rule = innermost;
  for (int i = 0; i < levels; ++i) rule = R"({"type":"and","expressions":[)" + rule + "]}";
  return rule;
}

TEST(CheckoutRulesEngine, GroupsNestAtMostSixteenDeepAndADeeperRuleIsReportedOnceAndNotBuilt) {
  PriceMapper mapper;
  const std::string truth = R"({"type":"eq","expressions":[{"type":"number","value":1},{"type":"number","value":1}]})";
  EXPECT_TRUE(evaluate(nested(VDCheckoutCommonConditionCreator::kMaxNesting, truth), mapper));
  EXPECT_TRUE(VDIssueTracker::loggedExceptions().empty());

  // One level more, deep inside an "or" whose other branch is true: the whole rule is not built.
  auto deep = R"({"type":"or","expressions":[{"type":"and","expressions":[]},)" +
              nested(VDCheckoutCommonConditionCreator::kMaxNesting, truth) + "]}";
  auto value = parse(deep);
  EXPECT_EQ(VDCheckoutCommonConditionCreator::conditionInstance(&value), nullptr);
  auto reports = VDIssueTracker::loggedExceptions();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].exception.name, kVDCheckoutRuleTooDeepExceptionName);

  // Far deeper (within what JSON parsing accepts): still one report, nothing built.
  auto deeper = parse(nested(100, truth));
  EXPECT_EQ(VDCheckoutCommonConditionCreator::conditionInstance(&deeper), nullptr);
  EXPECT_EQ(VDIssueTracker::loggedExceptions().size(), 2u);
}

}  // namespace
