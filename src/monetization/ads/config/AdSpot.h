#pragma once

/// A place where the game shows ads: the `spot` of a row of the ad mix.
enum class AdSpot { Undefined = -1, Banner, Reward, InterstitialScore, InterstitialResult };
