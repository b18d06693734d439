#pragma once
// What a request does with the signed-in user's access token (setAuthenticationMode of a service or an
// operation). The token travels as "Authorization: Bearer <token>", and only to a URL that
// VDNetworkingEnvironment::mayCarryCredentials allows (https to a known API host, or the override base).
//
//   0 None        the token is never sent.
//   1 User        the request is made for the signed-in user. Without one, a service does not send it: it posts
//                 VDRestClientNeedsLoginNotification and waits; when VDRestClientLoginEndedNotification comes
//                 with a user signed in it is sent with the token, when VDRestClientLoginCanceledNotification
//                 comes it ends in the cancel hook with code -803. A URL that may not carry the token, or a
//                 plain operation without a session, fails with code -1013 and nothing is sent.
//   2 SignedIn    the request needs the signed-in user but never asks for a login (background work such as the
//                 navigation history): without a session, or to a URL that may not carry the token, it fails
//                 with code -1013 and nothing is sent.
//   3 Optional    the token is sent when a user is signed in; without one (or when the URL may not carry it)
//                 the request goes out without it.
//   4 Application the request is made for the app, not for a user (sign-up, device registration without a
//                 user): like None, the user's token is never sent.
// Any other value counts as None.

inline constexpr int VDRestClientAuthenticationModeNone = 0;
inline constexpr int VDRestClientAuthenticationModeUser = 1;
inline constexpr int VDRestClientAuthenticationModeSignedIn = 2;
inline constexpr int VDRestClientAuthenticationModeOptional = 3;
inline constexpr int VDRestClientAuthenticationModeApplication = 4;
