#pragma once
// The signed-in user's session as sign-in hands it over. It is the session the networking layer keeps
// (VDRestClientManager::session()), so the class lives there; this header is where callers of the
// authentication manager find it.

#include "VDNetworking/Session/VDSession.h"
