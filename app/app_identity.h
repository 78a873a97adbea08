#pragma once

// The desktop's name for the program: desktop entry, AppStream metadata, Wayland app id.
inline constexpr char kAppId[] = "org.example.farbkreis";
