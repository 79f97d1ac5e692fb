#pragma once

class AndroidApiLevel {
public:
    /// A load hook: reads the device's API level. A failure is logged, and the next call tries again.
    static void Initialize();
    /// Below level 26. False when the level cannot be read.
    static bool IsOlder();
};
