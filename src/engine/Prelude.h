/*
 * Gathers the engine headers that game code leans on and lifts their main names, with short
 * aliases for three namespaces, into the global namespace. Every file that includes it gets those
 * names, so a global `Color` or `Task` of its own would clash.
 */
#pragma once

// The engine's everyday vocabulary, brought into scope for game code.

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"

namespace engine {

// Declared only: enough for a `Ref` or a pointer in a header, while code that uses their members
// needs the full definitions.
class Animator;
class Camera;

namespace ui {
class Button;
class Dropdown;
class Graphic;
class Group;
class Image;
class InputField;
class Scrollbar;
class ScrollView;
class Slider;
class Text;
class Toggle;
} // namespace ui

} // namespace engine

namespace Log = engine::Log;
namespace Time = engine::Time;
namespace ui = engine::ui;

using engine::Action;
using engine::Bind;
using engine::Color;
using engine::Node;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::RunLocal;
using engine::Sprite;
using engine::Task;
using engine::Vec2;
using engine::Vec3;
