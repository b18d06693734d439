// Precompiled for every test executable: the common headers and GoogleTest.
#pragma GCC system_header

#include "Common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
