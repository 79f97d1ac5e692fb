/*
 * Passes log lines to one replaceable sink and turns escaped exceptions into such lines. Formatted
 * text is built in a buffer first and then leaves the same way as plain text, through the
 * two-argument `Write`, which drops it when no sink is set.
 */
#include "engine/core/Log.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Failure.h"

#include <string>
#include <utility>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

} // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view text) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, text);
    }
}

void WriteList(Level level, std::string_view format, std::span<const FormatArgument> arguments) {
    constexpr std::size_t UsualLongestLine = 1024;
    thread_local std::string line = [] {
        std::string text;
        text.reserve(UsualLongestLine);
        return text;
    }();
    // Clearing keeps the reserved memory for the next line. The sink gets a view of this buffer,
    // so it must copy what it keeps.
    line.clear();
    AppendFormatList(line, format, arguments);
    Write(level, line);
}

void Unhandled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        // Passed alone, so braces in the message are not read as placeholders.
        Write(Level::Error, failure.what());
    } catch (const Assets::Broken& broken) {
        Write(Level::Fault, broken.what());
        Application::Abort();
    } catch (const std::exception& exception) {
        Write(Level::Fault, "Unexpected exception: {0}", exception);
    } catch (...) {
        Write(Level::Fault, "Unexpected exception of an unknown type");
    }
}

} // namespace engine::Log
