#include "engine/backend/window/window.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "content/templates/ui_art.h"
#include "engine/anim/skeletal.h"
#include "engine/audio/audio.h"
#include "engine/backend/window/atlas.h"
#include "engine/backend/window/still_world.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr Rgba kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0}, kBlack{},
    kWhite = Rgba::White();
// The size of a picture that a graphic of the usual 200 canvas units (100 pixels) or less shows shrunk, as
// the glyphs are shown, and so from its mipmaps.
constexpr int kShrunk = 256;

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

  // The pictures are kept to be looked at, in VELORA_PICTURES or else the build's "pictures" folder.
  void Shoot() {
    harness.Step();
    picture = window.Capture();
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    window.SaveScreenshot((test::PicturesFolder() / (name + ".png")).string());
  }

  Rgba At(Vector3 world) const {
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    return picture->GetPixel(static_cast<int>(viewport.x * kWidth), static_cast<int>(viewport.y * kHeight));
  }
  Rgba OnCanvas(float x, float y) const {
    return picture->GetPixel(static_cast<int>((kWidth + x) / 2), static_cast<int>((kHeight + y) / 2));
  }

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

// While the view holds still, what stays the same is drawn once and kept, and each frame draws only the rest
// over it. The picture must be the one drawing everything gives.
class StillWorldTest : public WindowTest {
 protected:
  static constexpr int kQuiet = static_cast<int>(window::StillWorld::kQuietFrames);

  // A frame, after `moves` unless it is to be drawn again as it was. Answers its draw calls.
  int Frame(bool again = false) {
    if (!again && moves) moves();
    harness.Step();
    picture = window.Capture();
    return window.stats().drawCalls;
  }
  // Long enough for what stays the same to be kept.
  void Settle() {
    for (int i = 0; i <= kQuiet + 1; ++i) Frame();
  }
  // Whether the picture is the one drawn whole from the same state. Keeping starts afresh after it.
  bool Whole() {
    const std::vector<Pixel> kept = picture->pixels();
    window.KeepStillWorld(false);
    Frame(true);
    window.KeepStillWorld(true);
    return kept == picture->pixels();
  }

  std::function<void()> moves;  // what changes every frame
};

// At once when a kept surface changes, where a surface that moves lies at the same depth as a kept one, and
// on the edges of triangles.
TEST_F(StillWorldTest, KeepsWhatStaysTheSameAndShowsTheSamePicture) {
  RenderSettings::skybox = std::make_shared<Material>();
  RenderSettings::skybox->SetColor("_SkyColor", kBlue);
  Add<Light>({}).transform().SetLocalEulerAngles({30, 20, 0});
  MeshRenderer& still = AddMesh(Mesh::Quad({6, 6}), {1, 8, 10}, kRed);
  AddMesh(Mesh::Sphere(3), {-4, -4, 14}, kWhite, true);
  AddMesh(Mesh::Box({3, 3, 3}), {4, -3, 12}, kGreen, true).transform().SetLocalEulerAngles({20, 35, 10});
  AddMesh(Mesh::Quad({4, 4}), {-3, -3, 9}, kBlue.WithAlpha(0.5f));
  // In the plane of `still`: the first nearer the eye, so before it in the order, the second farther but
  // nearer than the box, so right after it. Where they overlap, the later one wins.
  MeshRenderer& early = AddMesh(Mesh::Quad({4, 4}), {0, 7, 10}, kYellow);
  MeshRenderer& late = AddMesh(Mesh::Quad({4, 4}), {4, 7.1f, 10}, kWhite);
  int step = 0;
  moves = [&] {
    const float wave = std::sin(0.1f * static_cast<float>(++step));
    early.transform().SetLocalPosition({0.3f * wave, 7, 10});
    // Around the eye, so that its place in the order stays.
    const float angle = 1.06f + 0.04f * wave;
    late.transform().SetLocalPosition({8.15f * std::cos(angle), 8.15f * std::sin(angle), 10});
  };

  // Three still surfaces, the two movers, the blended quad and the sky; once the three have stayed the same
  // long enough, they and the sky are kept, and the movers are drawn twice to settle their ties of depth.
  constexpr int kWhole = 7, kKeeping = 9, kOverKept = 5;
  EXPECT_EQ(Frame(), kWhole);
  for (int i = 1; i <= kQuiet + 10; ++i) {
    EXPECT_EQ(Frame(), i <= kQuiet ? kWhole : i == kQuiet + 1 ? kKeeping : kOverKept) << "frame " << i;
  }
  EXPECT_THAT(At({1, 8, 10}), Looks(kRed)) << "a kept surface after a mover at one depth";
  EXPECT_THAT(At({3, 8, 10}), Looks(kWhite)) << "a mover after a kept surface at one depth";
  EXPECT_TRUE(Whole()) << "moving";

  Settle();
  still.sharedMaterial()->SetMainColor(kGreen);
  Frame();
  EXPECT_THAT(At({1, 8, 10}), Looks(kGreen)) << "a kept surface changed";
  EXPECT_TRUE(Whole()) << "after a change";

  Settle();
  camera.transform().SetLocalPosition({0, 0.01f, 0});
  EXPECT_EQ(Frame(), kWhole) << "the view moved";
  Shoot();
}

// Each input to drawing a kept surface, the view, the lighting and the sky, changed once after the world has
// been kept, shows in the next frame; an overlay camera draws over the kept world the right way up.
TEST_F(StillWorldTest, ShowsEveryChangeToWhatItKeeps) {
  RenderSettings::skybox = std::make_shared<Material>();
  RenderSettings::skybox->SetColor("_SkyColor", kBlue);
  // Not the fog's colour, as the sky's colours are where they are not set.
  RenderSettings::skybox->SetColor("_HorizonColor", kBlack);
  RenderSettings::skybox->SetColor("_GroundColor", kBlack);
  RenderSettings::fog = true;
  RenderSettings::fogEnd = 60;
  Light& light = Add<Light>({});
  light.transform().SetLocalEulerAngles({30, 20, 0});
  const std::shared_ptr<Texture> texture = Quadrants();
  MeshRenderer& pictured = AddMesh(Mesh::Quad({6, 6}), {-4, 6, 12}, kWhite);
  pictured.sharedMaterial()->SetTexture("_MainTex", texture);
  MeshRenderer& ball = AddMesh(Mesh::Sphere(3), {4, -4, 14}, kWhite, true);
  ball.sharedMaterial()->bent = true;
  MeshRenderer& box = AddMesh(Mesh::Box({3, 3, 3}), {-4, -4, 12}, kGreen, true);
  box.transform().SetLocalEulerAngles({20, 35, 10});
  Transform& bone = GameObject::Create("bone").transform();
  bone.SetLocalPosition({4, 6, 12});
  auto& skinned = Add<SkinnedMeshRenderer>({0, 0, 12});
  skinned.SetSharedMaterial(std::make_shared<Material>(kRed));
  skinned.parts = {{&bone, std::make_shared<Mesh>(Mesh::Box({2, 3, 1}))}};
  // Drawn into once, and shown on a kept quad.
  Camera& preview = Add<Camera>({0, 0, 500});
  preview.clear = Camera::Clear::Color;
  preview.backgroundColor = kYellow;
  preview.targetTexture = std::make_shared<RenderTexture>(32, 32);
  preview.SetEnabled(false);
  preview.Render();
  AddMesh(Mesh::Quad({4, 4}), {0, -9, 12}, kWhite)
      .sharedMaterial()
      ->SetTexture("_MainTex", preview.targetTexture);
  // Only the overlay sees it: off the middle, so that it shows upside down.
  Camera& overlay = Add<Camera>({});
  overlay.fieldOfView = camera.fieldOfView;
  overlay.clear = Camera::Clear::Overlay;
  overlay.cullingMask = Layers::Bit(Layers::kUI);
  camera.cullingMask = kAllLayers & ~Layers::Bit(Layers::kUI);
  camera.overlayStack.emplace_back(&overlay);
  AddMesh(Mesh::Quad({3, 3}), {2, 8, 10}, kWhite).gameObject().SetLayer(Layers::kUI);

  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"a colour", [&] { box.sharedMaterial()->SetMainColor(kYellow); }},
      {"a texture's pixels", [&] { texture->SetPixel(0, 0, kWhite); }},
      {"a texture's smoothing", [&] { texture->smooth = true; }},
      {"a pose",
       [&] {
         box.transform().SetLocalEulerAngles({20, 40, 10});
       }},
      {"a mesh", [&] { *box.mesh = Mesh::Sphere(1.5f); }},
      {"a bone",
       [&] {
         bone.SetLocalPosition({4, 5, 12});
       }},
      {"a render texture drawn into",
       [&] {
         preview.backgroundColor = kRed;
         preview.Render();
       }},
      {"the light",
       [&] {
         light.transform().SetLocalEulerAngles({40, 20, 0});
       }},
      {"the ambient colour", [&] { RenderSettings::ambientSkyColor = kRed; }},
      {"the fog", [&] { RenderSettings::fogColor = kRed; }},
      {"the bend",
       [&] {
         ShaderGlobals::SetVector("_WorldBend", {0.01f, 0});
       }},
      {"the sky", [&] { RenderSettings::skybox->SetColor("_SkyColor", kGreen); }},
      {"a surface gone", [&] { ball.gameObject().SetActive(false); }},
  };
  window.KeepStillWorld(false);
  const int whole = Frame();
  window.KeepStillWorld(true);
  for (const auto& [change, make] : cases) {
    Settle();
    EXPECT_LT(Frame(), whole) << change << ": nothing kept";
    make();
    Frame();
    EXPECT_TRUE(Whole()) << change;
  }

  // Drawn offscreen, a pixel exactly on a tie (a triangle's edge, the seam of two texels) can fall otherwise
  // than on the display at some of its sizes, so keeping must not change how a still view is drawn.
  for (const auto& [width, height] : {std::pair{kWidth / 2, kHeight / 2}, {480, 854}, {500, 900}}) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
    for (int wait = 0; wait < 100 && Display::width() != width; ++wait) {
      SDL_Delay(10);
      window.PumpInput();
    }
    ASSERT_EQ(Display::width(), width);
    Settle();
    EXPECT_LT(Frame(), whole) << width << " by " << height << ": nothing kept";
    EXPECT_TRUE(Whole()) << width << " by " << height;
  }
  Shoot();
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

TEST_F(WindowTest, DrawsSkeletonsPreviewsParticlesAndInterfaceArtOnTheCanvas) {
  namespace UiArt = Velora::Content::UiArt;
  Resources::Register("Sprites/test-star", [] { return UiArt::Icon("star"); });
  Resources::RegisterText("Skeletons/test-grow", R"(
shape: {primitive: ellipse, size: [200, 200]}
animations:
  - {name: Grow, duration: 1, keys: [{time: 0, scale: 1}, {time: 1, scale: 2, offset: [0, -50]}]}
)");
  Resources::RegisterText("Skeletons/test-star", R"(
shape: {sprite: Sprites/test-star, color: [1, 1, 1, 0.5]}
animations: [{name: Turn, duration: 1, keys: [{time: 1, rotation: 180}]}]
)");
  const auto addSkeleton = [&](const char* path, const char* animation, Vector2 position, Vector2 size) {
    GameObject& object = AddRect(canvas, path, {position, size});
    object.SetActive(false);
    auto& skeleton = object.AddComponent<SkeletonGraphic>(SkeletonData::Load(path));
    skeleton.startingAnimation = animation;
    object.SetActive(true);
    return &skeleton;
  };
  SkeletonGraphic* grow = addSkeleton("Skeletons/test-grow", "Grow", {-300, 600}, {50, 50});
  grow->color = kRed;
  addSkeleton("Skeletons/test-star", "Turn", {300, 600}, {256, 256});

  // A preview of a model that only its own camera sees.
  Camera& preview = Add<Camera>({0, 0, 500});
  preview.backgroundColor = UiArt::kSky;
  preview.cullingMask = Layers::Bit(9);
  preview.targetTexture = std::make_shared<RenderTexture>(512, 512);
  preview.SetEnabled(false);
  camera.cullingMask = ~Layers::Bit(9);
  MeshRenderer& model = AddMesh(Mesh::Box({2, 2, 2}), {0, 0, 505}, kGreen);
  model.gameObject().SetLayer(9);
  model.transform().SetLocalEulerAngles({0, 30, 0});
  preview.Render();
  AddGraphic<RawImage>({0, 0}, kWhite, {400, 400}).texture = preview.targetTexture;

  GameObject& bang = AddRect(canvas, "bang", {{0, -450}, {10, 10}});
  bang.SetLayer(Layers::kUI);
  auto& particles = bang.AddComponent<ParticleSystem>();
  particles.speed = {};
  particles.size = {80, 80};
  particles.lifetime = {10, 10};
  particles.color = kYellow;
  particles.Emit(1);

  auto& button = AddGraphic<Image>({0, 350}, UiArt::kAccent, {600, 150});
  button.sprite = UiArt::Button();
  button.type = Image::Type::Sliced;
  float x = -400;
  for (const char* name : {"coin", "gem", "lock", "video", "gift"}) {
    AddGraphic<Image>({std::exchange(x, x + 200), -750}, kWhite, {128, 128}).sprite = UiArt::Icon(name);
  }
  harness.StepSeconds(1);
  Shoot();

  EXPECT_THAT(OnCanvas(-300, 550), Looks(kRed)) << "the skeleton's colour";
  EXPECT_THAT(OnCanvas(-480, 550), Looks(kRed)) << "grown to twice its size";
  EXPECT_THAT(OnCanvas(-300, 800), Looks(kBlack)) << "and moved down";
  EXPECT_GT(Ink({200, 500, 200, 200}), 0.3f) << "the star";
  EXPECT_LT(OnCanvas(300, 600).r, 0.6f) << "at half alpha";
  EXPECT_THAT(OnCanvas(0, 0), Looks(kGreen)) << "the model in the preview";
  EXPECT_THAT(OnCanvas(-190, 190), Looks(UiArt::kSky)) << "the preview's background";
  EXPECT_GT(OnCanvas(0, -450).g, 0.8f) << "a particle";
  EXPECT_LT(OnCanvas(0, -450).b, 0.1f);
  EXPECT_THAT(OnCanvas(0, 370), Looks(UiArt::kAccent)) << "the button's face";
  EXPECT_THAT(OnCanvas(0, 285), testing::Not(Looks(UiArt::kAccent))) << "its darker lower edge";
  for (float icon = -400; icon <= 400; icon += 200) EXPECT_GT(Ink({icon - 50, -800, 100, 100}), 0.5f) << icon;
}

// Neighbours in the drawing order share a draw whatever pictures they show, and a picture the atlas cannot
// hold (repeating, here) parts them without changing who is on top. The pictures are drawn smaller than they
// are, as the glyphs are, so that all are sampled from their mipmaps.
TEST_F(WindowTest, SiblingsShareADrawWithoutLosingTheirOrder) {
  const auto painted = [](Rgba color) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(kShrunk, kShrunk, color));
  };
  AddGraphic<Image>({-100, 0}).sprite = painted(kRed);
  AddGraphic<Image>({0, 0}).sprite = painted(kGreen);
  AddGraphic<UIText>({0, -300}, kWhite, {400, 100}).text = "Go";
  AddGraphic<Image>({100, -150}, kWhite, {100, 100}).sprite = painted(kYellow);
  Shoot();
  EXPECT_EQ(window.drawCalls(), 1);
  EXPECT_THAT(OnCanvas(-50, 0), Looks(kGreen)) << "the later sibling on top";
  EXPECT_THAT(OnCanvas(-150, 0), Looks(kRed));
  EXPECT_THAT(OnCanvas(100, -150), Looks(kYellow));
  EXPECT_GT(Ink({-100, -350, 200, 100}), 0.02f) << "the text";

  auto& tiled = AddGraphic<Image>({50, 50}, kWhite, {100, 100});
  tiled.sprite = painted(kBlue);
  tiled.sprite->texture->repeat = true;
  AddGraphic<Image>({100, 100}, kWhite, {100, 100}).sprite = painted(kYellow);
  Shoot();
  EXPECT_EQ(window.drawCalls(), 3);
  EXPECT_THAT(OnCanvas(20, 20), Looks(kBlue)) << "over the green";
  EXPECT_THAT(OnCanvas(90, 90), Looks(kYellow)) << "over the blue";
  EXPECT_THAT(OnCanvas(-150, 0), Looks(kRed));
}

// The interface's mesh and the atlas go to the driver only when they change, and a burst that waits to be
// played (its pose fully transparent) is not drawn at all.
TEST_F(WindowTest, SendsAndShadesOnlyWhatChanges) {
  Resources::RegisterText("Skeletons/test-hidden", R"(
shape: {primitive: ellipse, size: [1000, 1000]}
animations: [{name: Hidden, duration: 0.01, keys: [{time: 0, alpha: 0}]}]
)");
  GameObject& burst = AddRect(canvas, "burst", {{}, {1000, 1000}});
  burst.SetActive(false);
  burst.AddComponent<SkeletonGraphic>(SkeletonData::Load("Skeletons/test-hidden")).startingAnimation =
      "Hidden";
  burst.SetActive(true);
  const auto art = std::make_shared<Texture>(8, 8, kRed);
  Image& image = AddGraphic<Image>({});
  image.sprite = std::make_shared<Sprite>(art);
  window.CountFragments(true);
  // Shoot draws twice, so each of these frames is looked at alone.
  const auto draw = [&] {
    harness.Step();
    picture = window.Capture();
    return window.stats();
  };
  window::FrameStats stats = draw();
  EXPECT_EQ(stats.interfaceFragments, 100 * 100) << "the image's 100 by 100 pixels alone";
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_THAT(OnCanvas(0, 0), Looks(kRed));

  EXPECT_EQ(draw().uploads, 0) << "nothing changed";
  art->SetPixels(std::vector<Pixel>(64, Pixel::From(kBlue)));
  EXPECT_EQ(draw().uploads, 1) << "the atlas with the edited picture";
  EXPECT_THAT(OnCanvas(0, 0), Looks(kBlue));
  image.color = kGreen;
  stats = draw();
  EXPECT_EQ(stats.uploads, 1) << "the mesh with the new colour";
  EXPECT_EQ(stats.textureSwitches, 0);
  Shoot();
}

// What would blend in less than half a level of 255 changes no pixel, so it is not shaded: a graphic too
// faint to show, and the parts of a picture around its faint or clear texels, the fainter the graphic the
// more.
TEST_F(WindowTest, ShadesOnlyWhatCanChangeAPixel) {
  constexpr float kLevel = 1.0f / 255;
  auto corner = std::make_shared<Texture>(64, 64, kWhite.WithAlpha(0));
  for (int y = 48; y < 56; ++y) {
    for (int x = 48; x < 56; ++x) corner->SetPixel(x, y, kRed);
  }
  Image& image = AddGraphic<Image>({});
  window.CountFragments(true);
  const auto fragments = [&](const std::shared_ptr<Sprite>& sprite, float alpha) {
    image.sprite = sprite;
    image.color = kWhite.WithAlpha(alpha);
    harness.Step();
    picture = window.Capture();
    return window.stats().interfaceFragments;
  };
  const auto glow = Velora::Content::UiArt::Glow();
  const struct {
    std::shared_ptr<Sprite> sprite;
    float alpha;
    int64_t least, most;  // of the 100 by 100 pixels
  } cases[] = {
      {nullptr, 0.4f * kLevel, 0, 0},
      {nullptr, 1 * kLevel, 10000, 10000},
      {std::make_shared<Sprite>(corner), 1, 150, 300},  // the red block and a texel around it
      {std::make_shared<Sprite>(corner), 0.4f * kLevel, 0, 0},
      {glow, 1, 8000, 9500},          // a disc
      {glow, 0.2f, 6000, 7500},       // its faint rim blends in nothing
      {glow, 1 * kLevel, 500, 1500},  // its middle alone
  };
  for (const auto& c : cases) {
    const int64_t shaded = fragments(c.sprite, c.alpha);
    EXPECT_GE(shaded, c.least) << c.alpha << (c.sprite ? c.sprite->texture->name : " plain");
    EXPECT_LE(shaded, c.most) << c.alpha << (c.sprite ? c.sprite->texture->name : " plain");
  }
  fragments(std::make_shared<Sprite>(corner), 1);
  EXPECT_THAT(OnCanvas(62, 62), Looks(kRed));
  EXPECT_THAT(OnCanvas(30, 62), Looks(kBlack));
  Shoot();
}

// Each edit of a picture in the atlas sends the whole atlas again, so one that keeps changing leaves it.
TEST_F(WindowTest, APictureThatKeepsChangingLeavesTheAtlas) {
  AddGraphic<UIText>({0, -300}, kWhite, {400, 100}).text = "Go";
  const auto art = std::make_shared<Texture>(kShrunk, kShrunk, kRed);
  AddGraphic<Image>({}).sprite = std::make_shared<Sprite>(art);
  std::vector<int> draws;
  for (int frame = 0; frame < 8; ++frame) {
    art->SetPixel(0, 0, frame % 2 ? kRed : kGreen);
    harness.Step();
    picture = window.Capture();
    draws.push_back(window.drawCalls());
    EXPECT_THAT(OnCanvas(0, 0), Looks(kRed)) << frame;
  }
  EXPECT_THAT(draws, testing::ElementsAre(1, 1, 1, 1, 2, 2, 2, 2));
}

// A picture that dies leaves its place in the atlas to the next one of its size.
TEST_F(WindowTest, PicturesComeAndGoWithoutFillingTheAtlas) {
  AddGraphic<UIText>({0, -300}, kWhite, {400, 100}).text = "Go";
  Image& image = AddGraphic<Image>({});
  for (int round = 0; round < 100; ++round) {
    const Rgba color = round % 2 ? kRed : kGreen;
    image.sprite = std::make_shared<Sprite>(std::make_shared<Texture>(kShrunk, kShrunk, color));
    Shoot();
    ASSERT_EQ(window.drawCalls(), 1) << "round " << round << ": the picture is in the atlas beside the text";
    ASSERT_THAT(OnCanvas(0, 0), Looks(color));
  }
}

// The heap's, counting what is given back.
template <class T>
struct CountingAllocator {
  using value_type = T;
  explicit CountingAllocator(int& counter) : freed(&counter) {}
  template <class U>
  CountingAllocator(const CountingAllocator<U>& other) : freed(other.freed) {}
  T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
  void deallocate(T* at, size_t count) {
    ++*freed;
    std::allocator<T>().deallocate(at, count);
  }
  template <class U>
  bool operator==(const CountingAllocator<U>& other) const {
    return freed == other.freed;
  }
  int* freed;
};

// A picture the atlas had no room for leaves nothing there once it is dead, not even the memory that a weak
// pointer to it holds, as the next new picture comes.
TEST(Atlas, ForgetsADeadPictureItHadNoRoomFor) {
  window::Atlas atlas;
  std::vector<std::shared_ptr<Texture>> shown;
  while (atlas.Place(shown.emplace_back(std::make_shared<Texture>(kShrunk, kShrunk)), 1)) {
  }
  int freed = 0;
  EXPECT_FALSE(
      atlas.Place(std::allocate_shared<Texture>(CountingAllocator<Texture>(freed), kShrunk, kShrunk), 1));
  EXPECT_EQ(freed, 0) << "held while the atlas knows of it";
  atlas.Place(std::make_shared<Texture>(kShrunk, kShrunk), 1);
  EXPECT_EQ(freed, 1);
}

// A picture that left the atlas for changing too often still leaves its place to the next one of its size
// once it is dead.
TEST(Atlas, APictureThatLeftForChangingGivesItsPlaceBack) {
  window::Atlas atlas;
  for (int round = 0; round < 100; ++round) {
    const auto picture = std::make_shared<Texture>(kShrunk, kShrunk);
    ASSERT_TRUE(atlas.Place(picture, 1)) << "round " << round;
    for (int edit = 0; atlas.Place(picture, 1); ++edit) {
      ASSERT_LT(edit, 100) << "it never leaves";
      picture->SetPixel(0, 0, edit % 2 ? kRed : kGreen);
    }
  }
}

// A texture's smoothing and wrapping, changed after it was first drawn, show in the next frame, both ways.
TEST_F(WindowTest, SamplesATextureAsItIsSetNow) {
  const std::shared_ptr<Texture> texture = Quadrants();
  RawImage& raw = AddGraphic<RawImage>({});
  raw.texture = texture;
  raw.uvRect = {0, 0, 2, 1};  // twice across when it repeats
  // On the bottom row: a fifth of a texel into the green one, and in the red one of the second copy.
  const Vector2 nearTheSeam{-40, -50}, secondCopy{20, -50};
  const Rgba mixed = kRed * 0.3f + kGreen * 0.7f, wrapped = kRed * 0.9f + kGreen * 0.1f;
  const struct {
    const char* change;
    std::function<void()> make;
    Rgba atTheSeam, inTheSecondCopy;
  } cases[] = {
      {"first drawn", [] {}, kGreen, kGreen},
      {"repeating", [&] { texture->repeat = true; }, kGreen, kRed},
      {"smooth", [&] { texture->smooth = true; }, mixed, wrapped},
      {"not smooth", [&] { texture->smooth = false; }, kGreen, kRed},
      {"clamped", [&] { texture->repeat = false; }, kGreen, kGreen},
  };
  for (const auto& [change, make, atTheSeam, inTheSecondCopy] : cases) {
    make();
    harness.Step();
    picture = window.Capture();
    EXPECT_THAT(OnCanvas(nearTheSeam.x, nearTheSeam.y), Looks(atTheSeam)) << change;
    EXPECT_THAT(OnCanvas(secondCopy.x, secondCopy.y), Looks(inTheSecondCopy)) << change;
  }
}

TEST_F(WindowTest, EveryPreviewOwnsATextureThatGoesWithIt) {
  Camera& preview = Add<Camera>({0, 0, 500});
  preview.SetEnabled(false);
  preview.backgroundColor = kBlue;
  RawImage& shown = AddGraphic<RawImage>({});
  Shoot();
  const int before = window.gpuTextures();
  for (int round = 0; round < 20; ++round) {
    std::vector<std::shared_ptr<RenderTexture>> page;
    for (int cell = 0; cell < 8; ++cell) {
      page.push_back(std::make_shared<RenderTexture>(512, 512));
      preview.targetTexture = page.back();
      preview.Render();
    }
    preview.targetTexture = nullptr;
    shown.texture = page[round % 8];
    Shoot();
    EXPECT_THAT(OnCanvas(0, 0), Looks(kBlue));
    EXPECT_LE(window.gpuTextures(), before + 8);
  }
  shown.texture = nullptr;
  Shoot();
  EXPECT_EQ(window.gpuTextures(), before);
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

TEST(Window, FeedsTheMixToTheSoundDeviceAtItsRate) {
  const std::string recording = test::TempPath("sound.raw");
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  auto& source = GameObject::Create("source").AddComponent<AudioSource>();
  source.SetClip(std::make_shared<AudioClip>([] {
    AudioData tone{48000, 1};
    for (int i = 0; i < 48000; ++i)
      tone.samples.push_back(
          static_cast<int16_t>(8192 * std::sin(2 * kPi * 440 * static_cast<float>(i) / 48000)));
    return tone;
  }));
  source.loop = true;
  {
    Window window = OpenWindow("disk");
    source.Play();
    Time::SetTargetFrameRate(60);
    for (int frame = 0; frame < 40; ++frame) {
      window.Pace();
      window.Draw();
    }
  }
  source.gameObject().Destroy();
  test::TakeInfos();

  std::ifstream file(recording, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<float> left;
  for (size_t at = 0; at + 2 * sizeof(float) <= bytes.size(); at += 2 * sizeof(float)) {
    left.push_back(*reinterpret_cast<const float*>(bytes.data() + at));
  }
  // A late frame may leave a gap of silence, so the pitch comes from the usual spacing of zero crossings.
  std::vector<ptrdiff_t> spacings;
  float peak = 0;
  for (size_t at = 1, last = 0; at < left.size(); ++at) {
    peak = std::max(peak, std::abs(left[at]));
    if ((left[at - 1] < 0) == (left[at] < 0) || left[at - 1] == 0) continue;
    if (last > 0) spacings.push_back(static_cast<ptrdiff_t>(at - last));
    last = at;
  }
  ASSERT_GT(spacings.size(), 88u) << "a tenth of a second of the tone";
  std::ranges::nth_element(spacings, spacings.begin() + spacings.size() / 2);
  EXPECT_NEAR(static_cast<double>(spacings[spacings.size() / 2]), 48000 / 440.0 / 2, 1) << "440 Hz at 48 kHz";
  EXPECT_NEAR(peak, 0.25f, 0.01f);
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
