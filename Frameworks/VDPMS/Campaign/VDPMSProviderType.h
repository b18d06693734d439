#pragma once
// An affiliate provider that a link may name: its name and the link parameter that carries its identifier.
// Keyed-archive keys: "name", "urlParameterName".

#include <string>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Objects/Object.h"

class VDPMSProviderType : public platform::Object, public platform::Coding {
  VD_OBJECT(VDPMSProviderType)

 public:
  VDPMSProviderType() = default;
  // initWithName:andURLParameterName:
  VDPMSProviderType(std::string name, std::string urlParameterName)
      : name_(std::move(name)), urlParameterName_(std::move(urlParameterName)) {}

  const std::string& name() const { return name_; }
  const std::string& urlParameterName() const { return urlParameterName_; }

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  // Refuses an archive without a name or a parameter name.
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

 private:
  std::string name_;
  std::string urlParameterName_;
};
