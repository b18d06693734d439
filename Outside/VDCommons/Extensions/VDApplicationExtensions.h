#pragma once
// The screen the user sees on top of the application's key window (presented screens, the selected tab and
// navigation stacks followed to the end), or nothing when no window shows a screen.

#include "UI/Application/Application.h"
#include "UI/Screens/ViewController.h"

platform::Ref<platform::ViewController> vd_topViewController(const platform::Application& application);
