#pragma once
// The affiliate provider found in a link: the identifier the link gave and the provider's type.
// Keyed-archive keys: "identifier", "type".

#include <string>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Objects/Object.h"
#include "VDPMS/Campaign/VDPMSProviderType.h"

class VDPMSProvider : public platform::Object, public platform::Coding {
  VD_OBJECT(VDPMSProvider)

 public:
  VDPMSProvider() = default;
  // initWithIdentifier:andType:
  VDPMSProvider(std::string identifier, platform::Ref<VDPMSProviderType> type)
      : identifier_(std::move(identifier)), type_(std::move(type)) {}

  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  const platform::Ref<VDPMSProviderType>& type() const { return type_; }
  void setType(platform::Ref<VDPMSProviderType> type) { type_ = std::move(type); }

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  // Refuses an archive without an identifier or a type.
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

 private:
  std::string identifier_;
  platform::Ref<VDPMSProviderType> type_;
};
