#pragma once

#include <cstdint>

/// The frame loop's clocks, in seconds. Game time slows and stops with the time scale; real time does not.
namespace Engine::Time {

/// Game time since the last frame.
[[nodiscard]] float Delta();
[[nodiscard]] float RealDelta();
[[nodiscard]] double Now();
[[nodiscard]] double RealNow();
[[nodiscard]] std::uint64_t Frame();

[[nodiscard]] float Scale();
void SetScale(float scale);

void BeginFrame(float realSeconds);

} // namespace Engine::Time
