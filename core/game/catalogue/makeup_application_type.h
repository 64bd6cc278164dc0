#pragma once

namespace game {

/// The part of the face that a product is for.
enum class MakeupApplicationType { Eyes, Lips, Cheeks, Face, None };

}  // namespace game
