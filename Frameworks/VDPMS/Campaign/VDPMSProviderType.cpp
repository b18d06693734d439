#include "VDPMS/Campaign/VDPMSProviderType.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"

VD_REGISTER_CLASS(VDPMSProviderType, Object);

void VDPMSProviderType::encodeWithCoder(platform::KeyedArchiver& coder) const {
  coder.encodeString("name", name_);
  coder.encodeString("urlParameterName", urlParameterName_);
}

bool VDPMSProviderType::initWithCoder(platform::KeyedUnarchiver& coder) {
  auto name = coder.decodeString("name");
  auto parameter = coder.decodeString("urlParameterName");
  if (!name || !parameter) return false;
  name_ = std::move(*name);
  urlParameterName_ = std::move(*parameter);
  return true;
}
