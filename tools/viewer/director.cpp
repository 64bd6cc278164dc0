/*
 * Turns each step of a command line into a call on a running world. Perform finds the verb in a
 * table, cuts its argument at the colons and calls the method listed there; a step without a known
 * verb is loaded or added by name. The scene, the camera and the pointer carry over from step to
 * step, so their order matters. Changes mark the picture as out of date, and Capture runs a frame
 * if none has passed since. A step that cannot be carried out throws, which ends the run.
 */
#include "tools/viewer/director.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/scenes.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace viewer {
namespace {

using engine::Data;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kScenes = "Scenes/";
constexpr int kStripColumns = 6;
constexpr engine::Color kBackdrop = engine::Color::Hex(0xE9DDF0);
const Vec3 kTableEye{0, 12.6f, -14.2f};
const Vec3 kTableTarget{0, 0.66f, 0.35f};

/// JSON, which has colons of its own, is always the last piece.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.starts_with('{') && text.find(':') != text.npos) {
        pieces.emplace_back(text.substr(0, text.find(':')));
        text.remove_prefix(pieces.back().size() + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

template <class V>
V Numbers(const std::string& text) {
    // Brackets make a JSON array of the list, so "0,5,-8" is read as [0,5,-8].
    return engine::ReadValue<V>(Data::Parse("[" + text + "]", text));
}

/// From the top left, as picture viewers count.
Vec2 ScreenPoint(const std::string& text) {
    const auto point = Numbers<Vec2>(text);
    // The engine counts y from the bottom: on a screen 960 high, 100 from the top becomes 860.
    return {point.x, engine::screen::Height() - point.y};
}

// Looks the name up in the current stage at each call, so a step can name what an earlier one
// added.
Object& Named(const std::string& name) {
    const Data text(name);
    return engine::ReadObjectName(text, {.scope = &engine::Service<engine::Scene>().Stage()});
}

// Lets an argument be typed without quotes: 5 arrives as a number, while a bare word such as Apple
// fails to parse and is passed on as text.
Data JsonOrText(const std::string& text) {
    try {
        return Data::Parse(text, text);
    } catch (const engine::DataError&) {
        return text;
    }
}

Object& TemplateFrom(const std::string& nameOrJson) {
    if (!nameOrJson.starts_with('{')) return *engine::resources::LoadTemplate(nameOrJson);
    engine::ObjectReader reader(engine::resources::Expand(Data::Parse(nameOrJson, "add")), "Added");
    reader.ReadFields();
    return reader.Root();
}

void Aim(engine::Camera& camera, const Vec3& eye, const Vec3& target) {
    // The position comes first, because the direction to the target depends on it.
    camera.transform().SetPosition(eye);
    camera.transform().LookAt(target);
}

void Save(const engine::Image& image, const std::string& path) {
    if (!image.SavePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// One row of the table that both Perform and Help read, so a new verb needs only a row and a
// method. The argument's form is also what the error for too few pieces shows.
struct Director::Verb {
    std::string_view name;
    std::string_view argument;
    std::string_view help;
    std::size_t leastPieces;
    void (Director::*perform)(const Pieces&);
};

const std::vector<Director::Verb>& Director::Verbs() {
    static const std::vector<Verb> verbs{
        {"add", "TEMPLATE[:X,Y,Z[:PARENT]]", "instantiate a template, a model or {JSON}", 1, &Director::Add},
        {"set", "OBJECT:COMPONENT:{JSON}", "write fields of a component", 3, &Director::Set},
        {"camera", "X,Y,Z:X,Y,Z[:FOV]", "place the camera and aim it at a point", 2, &Director::PlaceCamera},
        {"frame", "OBJECT", "move the camera so that the object fills its view", 1, &Director::Frame},
        {"on", "OBJECT", "activate", 1, &Director::On},
        {"off", "OBJECT", "deactivate", 1, &Director::Off},
        {"call", "OBJECT:OPERATION[:ARGUMENT]", "call a described operation", 2, &Director::Call},
        {"play", "OBJECT:STATE", "play a state of the nearest animator on or below it", 2, &Director::Play},
        {"tap", "X,Y", "press and release; pixels from the top left", 1, &Director::Tap},
        {"press", "X,Y", "put the finger down", 1, &Director::Press},
        {"move", "X,Y[:FRAMES]", "move the finger", 1, &Director::Move},
        {"release", "", "lift the finger", 0, &Director::Release},
        {"wait", "FRAMES", "let frames pass, 60 to the second", 1, &Director::Wait},
        {"shot", "FILE.png", "save the screen", 1, &Director::Shot},
        {"strip", "FILE.png:COUNT:FRAMES", "save COUNT screens, FRAMES apart, side by side", 3, &Director::Strip},
    };
    return verbs;
}

std::string Director::Help() {
    std::string help = fmt::format("Steps, done in order:\n  {:36}{}\n", "NAME", "load Scenes/X, or add anything else");
    for (const Verb& verb : Verbs()) {
        const std::string form = fmt::format("{}{}{}", verb.name, verb.argument.empty() ? "" : "=", verb.argument);
        help += fmt::format("  {:36}{}\n", form, verb.help);
    }
    return help + "An OBJECT is a name, or names with slashes between them.";
}

void Director::Perform(const std::string& step) {
    // Only the first equals sign divides the step; later ones stay in the argument. Without one,
    // the whole step is compared with the verbs, which is how a plain "release" is found.
    const std::size_t mark = step.find('=');
    const auto verb = std::ranges::find(Verbs(), step.substr(0, mark), &Verb::name);
    // Passes on the whole step, so an equals sign inside JSON to be added is not lost.
    if (verb == Verbs().end()) return Load(step);
    const Pieces pieces = mark == step.npos ? Pieces() : Split(step.substr(mark + 1));
    if (pieces.size() < verb->leastPieces) {
        throw std::runtime_error(fmt::format("expected {}={}", verb->name, verb->argument));
    }
    // Cleared before the verb runs, so that verbs which step frames themselves can set it again.
    // The two that only take pictures leave it alone, and a second shot in a row shows the same
    // frame.
    if (verb->name != "shot" && verb->name != "strip") hasStepped = false;
    (this->*verb->perform)(pieces);
}

engine::Camera& Director::MainCamera() {
    if (const auto camera = engine::Camera::Main()) return *camera;
    engine::Camera& camera = *Object::Create("ViewerCamera").AddComponent<engine::Camera>();
    camera.background = kBackdrop;
    Aim(camera, kTableEye, kTableTarget);
    return camera;
}

void Director::Load(const std::string& name) {
    // Perform returns through here before it reaches its own reset.
    hasStepped = false;
    if (!name.starts_with(kScenes)) return Add({name});
    engine::scenes::Load(name.substr(kScenes.size()));
    // Carries the load out at once, so the next step already works on the new scene.
    engine::scenes::CarryOutLoad();
}

void Director::Add(const Pieces& pieces) {
    const auto copy = engine::Instantiate(TemplateFrom(pieces[0]), pieces.size() > 2 ? &Named(pieces[2]) : nullptr);
    // An empty middle piece gives a parent without a position: "add=Apple::Bowl" splits into
    // "Apple", "" and "Bowl". With a parent, the position is relative to it.
    if (pieces.size() > 1 && !pieces[1].empty()) copy->transform().SetLocalPosition(Numbers<Vec3>(pieces[1]));
}

void Director::Set(const Pieces& pieces) {
    Object& object = Named(pieces[0]);
    for (const auto& component : object.Components()) {
        const engine::Description& description = component->Type().description;
        if (description.typeName != pieces[1]) continue;
        description.Read(component->DescribedInstance(), Data::Parse(pieces[2], "set"), {.scope = &object});
        // Only the first component of that type is written, and it is told afterwards so that it
        // can act on its new values.
        return component->OnFieldsChanged();
    }
    throw std::runtime_error(pieces[0] + " has no " + pieces[1]);
}

void Director::PlaceCamera(const Pieces& pieces) {
    Aim(MainCamera(), Numbers<Vec3>(pieces[0]), Numbers<Vec3>(pieces[1]));
    if (pieces.size() > 2) MainCamera().fieldOfView = std::stof(pieces[2]);
}

void Director::Frame(const Pieces& pieces) {
    engine::Bounds all;
    for (const auto& renderer : Named(pieces[0]).GetComponentsInChildren<engine::Renderer>()) {
        all.Include(renderer->WorldBounds().min);
        all.Include(renderer->WorldBounds().max);
    }
    engine::Camera& camera = MainCamera();
    const engine::Mat4 projection = camera.ProjectionMatrix();
    // Half the box's diagonal is the radius of a ball around it, and the larger projection scale
    // belongs to the narrower side of the view. A box of 2 by 2 by 1 has a diagonal of 3, so with
    // a scale of 2 the camera stands 1.5 * 2 = 3 away.
    const float distance = engine::Length(all.Size()) / 2 * std::max(projection[0][0], projection[1][1]);
    // Keeps the direction in which the camera already looks and only moves it along, so an earlier
    // camera step chooses the side that is seen.
    Aim(camera, all.Center() - camera.transform().Forward() * distance, all.Center());
    // Both planes follow the distance, so tiny and huge objects alike lie between them. They stay
    // this way for later steps.
    camera.nearPlane = distance / 10;
    camera.farPlane = distance * 10;
}

void Director::On(const Pieces& pieces) {
    Named(pieces[0]).SetActive(true);
}

void Director::Off(const Pieces& pieces) {
    Named(pieces[0]).SetActive(false);
}

void Director::Call(const Pieces& pieces) {
    if (!Named(pieces[0]).Call(pieces[1], pieces.size() > 2 ? JsonOrText(pieces[2]) : Data())) {
        throw std::runtime_error(pieces[0] + " has no operation " + pieces[1]);
    }
}

void Director::Play(const Pieces& pieces) {
    Named(pieces[0]).GetComponentInChildren<engine::Animator>()->Play(pieces[1]);
}

void Director::Press(const Pieces& pieces) {
    Step(1);  // What is pressed must have been laid out.
    engine::Service<engine::InputQueue>().Press(ScreenPoint(pieces[0]));
    // Lets the world take in the press before another step moves or lifts the finger.
    Step(1);
}

void Director::Move(const Pieces& pieces) {
    // Read once before the loop, as the pointer itself moves with each frame. Over 4 frames the
    // finger is at 1/4, 1/2, 3/4 and then exactly on the target; without a count it gets there in
    // one.
    const Vec2 from = engine::input::PointerPosition();
    const int frames = pieces.size() > 1 ? std::stoi(pieces[1]) : 1;
    for (int i = 1; i <= frames; ++i) {
        const float share = static_cast<float>(i) / frames;
        engine::Service<engine::InputQueue>().Move(engine::Lerp(from, ScreenPoint(pieces[0]), share));
        Step(1);
    }
}

void Director::Release(const Pieces&) {
    auto& input = engine::Service<engine::InputQueue>();
    // Lifts the finger where it is, so the release adds no movement of its own.
    input.Release(input.Actual().position);
    Step(1);
}

void Director::Tap(const Pieces& pieces) {
    Press(pieces);
    Release({});
}

void Director::Wait(const Pieces& pieces) {
    Step(std::stoi(pieces[0]));
}

void Director::Shot(const Pieces& pieces) {
    Save(Capture(), pieces[0]);
}

void Director::Strip(const Pieces& pieces) {
    const int count = std::max(std::stoi(pieces[1]), 1);
    const int columns = std::min(count, kStripColumns);
    // Rounds up: 8 pictures fill 6 columns and (8 + 5) / 6 = 2 rows, and the 4 cells left over
    // stay black.
    const int rows = (count + columns - 1) / columns;
    const engine::IVec2 cell = engine::screen::Size();
    engine::Image strip(cell * engine::IVec2(columns, rows), engine::Pixel::From(engine::kBlack));
    for (int i = 0; i < count; ++i) {
        if (i > 0) Step(std::stoi(pieces[2]));
        // Rows are placed from the bottom, so the order is turned over: of 8 pictures, number 0
        // goes to row 1 and number 6 to row 0, below it.
        strip.Paste(Capture(), cell * engine::IVec2(i % columns, rows - 1 - i / columns));
    }
    Save(strip, pieces[0]);
}

void Director::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
    // Waiting for 0 frames changes nothing, so a pending change still gets its frame in Capture.
    hasStepped = hasStepped || frames > 0;
}

engine::Image Director::Capture() {
    // Called for its effect: a scene without a camera gets one, and before the step below, so that
    // this frame already has it.
    MainCamera();
    if (!hasStepped) Step(1);
    return engine::Service<engine::RenderDevice>().CaptureScreen();
}

}  // namespace viewer
