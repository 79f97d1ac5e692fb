#pragma once

/// An ad network: the `publisher` of a row of the ad mix, and an index into a spot's clients.
enum class AdType { AdMob };
