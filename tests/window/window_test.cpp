#include "engine/backend/window/window.h"

#include <SDL.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/support.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr Rgba kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0}, kBlack{},
    kWhite = Rgba::White();

MATCHER_P(Looks, expected, testing::PrintToString(expected)) {
  const Rgba d = arg - expected;
  return std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b), std::abs(d.a)}) < 0.04f;
}

// Red and green in the bottom row, blue and yellow in the top one.
std::shared_ptr<Texture> Quadrants() {
  auto texture = std::make_shared<Texture>(2, 2);
  texture->SetPixels({Pixel::From(kRed), Pixel::From(kGreen), Pixel::From(kBlue), Pixel::From(kYellow)});
  texture->smooth = false;
  return texture;
}

Window OpenWindow(const char* audioDriver) {
  setenv("SDL_AUDIODRIVER", audioDriver, 1);
  return Window("Test", kWidth, kHeight);
}

// A camera at the origin that sees 20 units from bottom to top at z = 10, and a canvas of two units a pixel.
class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    camera.fieldOfView = 90;
    camera.backgroundColor = kBlack;
    canvas.AddComponent<Canvas>();
  }

  // With VELORA_PICTURES set to a folder, the pictures are kept there to be looked at.
  void Shoot() {
    harness.Step();
    picture = window.Capture();
    if (const char* folder = getenv("VELORA_PICTURES")) {
      const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
      window.SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
  }

  Rgba At(Vector3 world) const {
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    return picture->GetPixel(viewport.x * kWidth, viewport.y * kHeight);
  }
  Rgba OnCanvas(float x, float y) const { return picture->GetPixel((kWidth + x) / 2, (kHeight + y) / 2); }

  // The share of a canvas rectangle that is not black.
  float Ink(Rect area) const {
    float inked = 0;
    for (float y = 0; y < area.height; ++y) {
      for (float x = 0; x < area.width; ++x) inked += OnCanvas(area.x + x, area.y + y) != kBlack;
    }
    return inked / (area.width * area.height);
  }

  template <class T>
  T& Add(Vector3 position) {
    GameObject& object = GameObject::Create("object");
    object.transform().SetLocalPosition(position);
    return object.AddComponent<T>();
  }

  MeshRenderer& AddMesh(const Mesh& mesh, Vector3 position, Rgba color, bool lit = false) {
    auto& renderer = Add<MeshRenderer>(position);
    renderer.mesh = std::make_shared<Mesh>(mesh);
    renderer.SetSharedMaterial(std::make_shared<Material>(color));
    renderer.sharedMaterial()->lit = lit;
    return renderer;
  }

  template <class T>
  T& AddGraphic(Vector2 position, Rgba color = kWhite, Vector2 size = {200, 200}) {
    T& graphic = AddRect(canvas, "graphic", {position, size}).AddComponent<T>();
    graphic.color = color;
    return graphic;
  }

  Harness harness;
  Window window = OpenWindow("no-such-driver");
  Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
  GameObject& canvas = GameObject::Create("canvas");
  std::shared_ptr<Texture> picture;
};

TEST_F(WindowTest, DrawsFrontFacesOfALeftHandedWorld) {
  const Mesh quad = Mesh::Quad({2, 2});
  AddMesh(quad, {4, 8, 10}, kRed);
  AddMesh(quad, {-4, 8, 10}, kRed).transform().SetLocalEulerAngles({0, 180, 0});
  AddMesh(quad, {0, 8, 10}, kGreen).transform().SetLocalScale({-1, 1, 1});
  AddMesh(quad, {0, 4, 10}, kBlue.WithAlpha(0.5f));
  AddMesh(quad, {0, 8, 20}, kRed);
  AddMesh(quad, {0, 12, 30}, kGreen);
  AddMesh(quad, {0, 0, 10}, kRed).gameObject().SetLayer(9);
  for (Vector3 unseen : {Vector3{0, 0, -10}, {9, 0, 10}, {0, 0, 2000}}) AddMesh(quad, unseen, kRed);
  camera.cullingMask = ~Layers::Bit(9);
  Shoot();

  EXPECT_THAT(picture->GetPixel(462, 864), Looks(kRed)) << "+x is right and +y up";
  EXPECT_THAT(At({-4, 8, 10}), Looks(kBlack)) << "back face";
  EXPECT_THAT(At({0, 8, 10}), Looks(kGreen)) << "mirrored";
  EXPECT_THAT(At({0, 4, 10}), Looks(Rgba{0.5f, 0, 0.5f})) << "faded over the nearer of two";
  EXPECT_THAT(At({0, 0, 10}), Looks(kBlack)) << "masked out";
  EXPECT_EQ(window.drawCalls(), 6);
}

TEST_F(WindowTest, CombinesColoursAndTextures) {
  const Mesh quad = Mesh::Quad({2, 2});
  AddMesh(quad, {-4, 0, 10}, kWhite).material()->SetTexture("_BaseMap", Quadrants());
  MeshRenderer& tinted = AddMesh(Mesh().Add(quad, kYellow), {-1, 0, 10}, kBlack);
  tinted.propertyBlock.SetColor("_BaseColor", {0.5f, 1, 1});
  tinted.propertyBlock.SetColor("_Color", {1, 0.25f, 1});
  AddMesh(quad, {2, 0, 10}, kRed).propertyBlock.SetColor("_FinalColor", kWhite.WithAlpha(0.5f));
  MeshRenderer& masked = AddMesh(Mesh().Add(quad, kGreen), {0, 4, 10}, kWhite);
  masked.propertyBlock.SetTexture("_BaseMapR", std::make_shared<Texture>(1, 1, kRed));
  const auto cloth = std::make_shared<Texture>(1, 1, kBlue);
  masked.propertyBlock.SetTexture("_BaseMapG", cloth);
  Shoot();

  EXPECT_THAT(At({-4.5f, -0.5f, 10}), Looks(kRed));
  EXPECT_THAT(At({-4.5f, 0.5f, 10}), Looks(kBlue));
  EXPECT_THAT(At({-1, 0, 10}), Looks(Rgba{0.5f, 0.25f, 0}));
  EXPECT_THAT(At({2, 0, 10}), Looks(Rgba{1, 0.5f, 0.5f}));
  EXPECT_THAT(At({0, 4, 10}), Looks(kBlue));

  cloth->SetPixel(0, 0, kYellow);
  tinted.mesh->Add(quad, kRed, {{0, -4, 0}});
  Shoot();
  EXPECT_THAT(At({0, 4, 10}), Looks(kYellow)) << "an edited texture";
  EXPECT_THAT(At({-1, -4, 10}), Looks(Rgba{0.5f, 0, 0})) << "an edited mesh";
}

TEST_F(WindowTest, LightsFogsAndBendsUnderASky) {
  RenderSettings::ambientSkyColor = {0, 0, 0.5f};
  RenderSettings::ambientEquatorColor = {0, 0.5f, 0};
  RenderSettings::fog = true;
  RenderSettings::fogColor = kWhite;
  RenderSettings::fogStart = 20;
  RenderSettings::fogEnd = 60;
  RenderSettings::skybox = std::make_shared<Material>();
  RenderSettings::skybox->SetColor("_SkyColor", kBlue);
  ShaderGlobals::SetVector("_WorldBend", {0.1f, -0.02f});
  ShaderGlobals::SetVector("_WorldBendPoint", {0, 0, 20});
  Light& light = Add<Light>({});
  light.color = kRed;
  light.transform().SetLocalEulerAngles({30, 0, 0});
  AddMesh(Mesh::Box({4, 4, 4}), {0, -6, 12}, kWhite, true);
  AddMesh(Mesh::Quad({4, 4}), {-40, 8, 40}, kBlack);
  Shoot();

  EXPECT_THAT(At({0, -4, 12}), Looks(Rgba{0.5f, 0, 0.5f})) << "top";
  EXPECT_THAT(At({0, -6, 10}), Looks(Rgba{0.87f, 0.5f, 0})) << "front";
  EXPECT_THAT(At({0, 0, 40}), Looks(Rgba{0.5f, 0.5f, 0.5f})) << "bent into view and half fogged";
  EXPECT_THAT(At({0, 9, 10}), Looks(kBlue));
  EXPECT_THAT(At({4, 0, 10}), Looks(kWhite));
}

TEST_F(WindowTest, DrawsTheRenderersThatHaveNoMeshOfTheirOwn) {
  auto& sprite = Add<SpriteRenderer>({-3, 8, 10});
  sprite.sprite = std::make_shared<Sprite>(Quadrants());
  sprite.SetSize({2, 2});
  sprite.flipX = true;
  auto& particles = Add<ParticleSystem>({3, 8, 10});
  particles.speed = {};
  particles.color = kYellow;
  particles.Emit(1);
  auto& line = Add<LineRenderer>({0, 5, 10});
  line.useWorldSpace = false;
  line.positions = {{-4, 0, 0}, {4, 0, 0}};
  line.startColor = kRed;
  line.endColor = kBlue;
  Add<SkinnedMeshRenderer>({0, 0, -50}).parts = {
      {&Add<Light>({4, 2, 10}).transform(), std::make_shared<Mesh>(Mesh::Quad())}};
  auto& text = Add<TextMesh>({0, 0, 10});
  text.text = "L";
  text.lineHeight = 6;
  AddMesh(Mesh::Box({20, 2, 20}), {0, -6, 10}, kBlue);
  auto& trail = Add<TrailRenderer>({0, -5, 6});
  trail.flat = true;
  trail.propertyBlock.SetColor("_Color", kRed);
  harness.Step();
  trail.transform().SetLocalPosition({0, -5, 12});
  Shoot();

  EXPECT_THAT(At({-3.5f, 7.5f, 10}), Looks(kGreen));
  EXPECT_THAT(At({3, 8, 10}), Looks(kYellow));
  EXPECT_THAT(At({0, 5, 10}), Looks(Rgba{0.5f, 0, 0.5f}));
  EXPECT_NE(At({4, 2, 10}), kBlack) << "a part on its bone";
  EXPECT_GT(Ink({-120, 0, 120, 150}), 0.3f) << "the stem of the L";
  EXPECT_EQ(Ink({20, 0, 120, 150}), 0);
  EXPECT_THAT(At({0.3f, -5, 8}), Looks(kRed)) << "a trail on the ground";
}

TEST_F(WindowTest, FillsSlicesAndLettersTheCanvas) {
  const auto sprite = std::make_shared<Sprite>(Quadrants());
  float x = -300;
  for (auto method :
       {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial}) {
    auto& image = AddGraphic<Image>({std::exchange(x, x + 300), 700});
    image.sprite = sprite;
    image.type = Image::Type::Filled;
    image.fillMethod = method;
    image.SetFillAmount(0.4f);
  }
  auto& sliced = AddGraphic<Image>({-300, 400});
  sliced.type = Image::Type::Sliced;
  sliced.sprite = std::make_shared<Sprite>(
      Texture::Paint(40, 40, [](Vector2 uv) { return uv.x < 0.25f ? kRed : kGreen; }),
      Vector4{10, 10, 10, 10});
  auto& raw = AddGraphic<RawImage>({0, 400});
  raw.texture = sprite->texture;
  raw.uvRect = {0.5f, 0.5f, 0.5f, 0.5f};
  AddGraphic<Image>({300, 400}, kRed);
  AddGraphic<Image>({300, 400}, kBlue).gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& text = AddGraphic<UIText>({0, 0}, kWhite, {1000, 400});
  text.text = "Flip \u00d72, jump!\nGo \xff";
  text.fontSize = 100;
  text.alignment = UIText::Alignment::Left;
  Shoot();

  const struct {
    Vector2 at;
    Rgba color;
  } probes[] = {{{-330, 650}, kRed},   {{-310, 650}, kBlack}, {{50, 670}, kGreen},
                {{50, 690}, kBlack},   {{390, 790}, kYellow}, {{390, 610}, kGreen},
                {{320, 610}, kBlack},  {{250, 750}, kBlack},  {{-396, 400}, kRed},
                {{-380, 400}, kGreen}, {{-50, 350}, kYellow}, {{300, 400}, {0.5f, 0, 0.5f}}};
  for (const auto& [at, color] : probes)
    EXPECT_THAT(OnCanvas(at.x, at.y), Looks(color)) << at.x << ", " << at.y;
  EXPECT_GT(Ink({-500, -100, 150, 200}), 0.2f);
  EXPECT_GT(Ink({-100, 10, 200, 90}), 0.2f) << "the longer line is the upper one";
  EXPECT_EQ(Ink({-100, -100, 200, 90}), 0);
}

TEST_F(WindowTest, ModelsOnTheCanvasKeepTheirPlaceInItsOrder) {
  AddMesh(Mesh::Quad({9, 9}), {0, 0, 1}, kYellow);
  AddGraphic<Image>({}, kRed, {600, 600});
  MeshRenderer& token = AddMesh(Mesh::Box({300, 300, 300}), {}, kGreen);
  token.gameObject().SetLayer(Layers::kUI);
  token.transform().SetParent(&canvas.transform(), false);
  AddGraphic<Image>({}, kBlue, {100, 100});
  Shoot();

  EXPECT_THAT(OnCanvas(0, 0), Looks(kBlue));
  EXPECT_THAT(OnCanvas(100, 0), Looks(kGreen));
  EXPECT_THAT(OnCanvas(200, 0), Looks(kRed));
  EXPECT_THAT(OnCanvas(400, 0), Looks(kYellow));
}

TEST_F(WindowTest, RenderTextureKeepsItsPictureForReadBackAndForTheCanvas) {
  const auto target = std::make_shared<RenderTexture>(64, 64);
  EXPECT_EQ(target->ReadPixels()->GetPixel(0, 0), Rgba::Clear());
  ShaderGlobals::SetVector("_WorldBend", {1, 1});
  Camera& preview = Add<Camera>({0, 0, 500});
  preview.backgroundColor = Rgba::Clear();
  preview.targetTexture = target;
  preview.SetEnabled(false);
  MeshRenderer& model = AddMesh(Mesh::Quad({4, 4}), {2, 2, 505}, kGreen);
  preview.Render();
  model.gameObject().Destroy();
  AddGraphic<Image>({}, kRed);
  AddGraphic<RawImage>({}).texture = target;
  Shoot();

  EXPECT_EQ(target->ReadPixels()->GetPixel(48, 48), kGreen);
  EXPECT_EQ(target->ReadPixels()->GetPixel(48, 16), Rgba::Clear());
  EXPECT_THAT(OnCanvas(50, 50), Looks(kGreen));
  EXPECT_THAT(OnCanvas(50, -50), Looks(kRed));
}

TEST_F(WindowTest, SavesAScreenshotOrSaysWhyNot) {
  const std::string file = test::TempPath("shot.png");
  window.SaveScreenshot(file);
  std::string signature;
  std::ifstream(file) >> signature;
  EXPECT_EQ(signature, "\x89PNG");
  EXPECT_THAT([&] { window.SaveScreenshot(file + "/no.png"); },
              test::ThrowsText("Cannot write the screenshot"));
}

TEST_F(WindowTest, PassesOnPointerFocusAndQuit) {
  using Phase = PointerInput::Phase;
  const auto send = [&](std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    window.PumpInput();
    harness.Step();
    std::vector<Phase> phases;
    for (const PointerInput& input : Input::events()) phases.push_back(input.phase);
    return phases;
  };
  const auto press = [](Uint8 button) {
    return SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED}};
  };
  const auto focus = [](Uint8 change) {
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
  };
  const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 60}};
  const SDL_Event release{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}};

  EXPECT_THAT(send({move, press(SDL_BUTTON_RIGHT)}), testing::IsEmpty());
  EXPECT_THAT(send({press(SDL_BUTTON_LEFT), move}), testing::ElementsAre(Phase::Down, Phase::Move));
  EXPECT_EQ(Input::pointerPosition(), (Vector2{100.5f, 899.5f}));
  EXPECT_THAT(send({focus(SDL_WINDOWEVENT_FOCUS_LOST), release}), testing::ElementsAre(Phase::Up));
  EXPECT_FALSE(Loop::hasFocus());
  send({focus(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_TRUE(Loop::hasFocus());
  send({{.type = SDL_QUIT}});
  EXPECT_TRUE(Loop::hasQuit());
}

TEST(Window, NeverRunsAheadOfTheTargetRateWhilePlayingSound) {
  Window window = OpenWindow("dummy");
  EXPECT_THAT(test::TakeInfos(), testing::IsEmpty());
  auto& source = GameObject::Create("source").AddComponent<AudioSource>();
  source.SetClip(
      std::make_shared<AudioClip>([] { return AudioData{.samples = std::vector<int16_t>(9999)}; }));
  source.Play();
  Time::SetTargetFrameRate(60);
  float seconds = 0;
  for (int frame = 0; frame < 30; ++frame) {
    seconds += window.Pace();
    window.Draw();
  }
  EXPECT_GT(seconds, 0.495f);
  EXPECT_GT(window.renderSeconds(), 0);
}

TEST(Window, NeedsADisplay) {
  EXPECT_TRUE(Window::IsDisplayAvailable());
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
    unsetenv(name);
  EXPECT_FALSE(Window::IsDisplayAvailable());
  EXPECT_THAT([] { OpenWindow("dummy"); }, test::ThrowsText("Cannot open a window"));
}

}  // namespace
}  // namespace engine
