#pragma once

#include "support/Stage.h"

#include <gtest/gtest.h>

namespace support {

/// A test on a stage with a fresh run. An unexpected exception in any callback or task fails it.
template <class StageType>
class Fixture : public testing::Test, public StageType {
protected:
    void SetUp() override { this->NewRun(); }

    void TearDown() override {
        this->run.reset();
        EXPECT_EQ(this->log.TakeFaults(), std::vector<std::string>());
    }
};

using EngineTest = Fixture<Stage>;

} // namespace support
