#pragma once
// The names the on-demand images framework exports.

#include <string>

// The default base URL of the remote-resources API: the mobile API host of VDNetworkingEnvironment (a setting;
// https in production) followed by "/remote_resources". Read at each call, so it follows the setting.
std::string VDODDefaultBaseURL();

// The user-defaults key (standard store) of the date of the last cache refresh.
inline const std::string VDODLastUpdateKey = "VDODLastUpdateKey";

// The cache folder, under the documents directory.
inline const std::string kOnDemandImagesPath = "/vdOnDemandImages";
