#include "VDPMS/Campaign/VDPMSProvider.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"

VD_REGISTER_CLASS(VDPMSProvider, Object);

void VDPMSProvider::encodeWithCoder(platform::KeyedArchiver& coder) const {
  coder.encodeString("identifier", identifier_);
  coder.encodeObject("type", type_);
}

bool VDPMSProvider::initWithCoder(platform::KeyedUnarchiver& coder) {
  auto identifier = coder.decodeString("identifier");
  auto type = coder.decodeObjectOfClass<VDPMSProviderType>("type");
  if (!identifier || !type) return false;
  identifier_ = std::move(*identifier);
  type_ = std::move(type);
  return true;
}
