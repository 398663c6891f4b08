// Writes every generated clip under the resource folder given as the argument: music as Ogg Vorbis, effects
// as 16-bit WAV. The sound depends on nothing but this program, so every build hears the same clips.
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "content/audio/recipes.h"
#include "engine/audio/clip.h"

namespace {

constexpr float kMusicQuality = 0.3f;

void Write(const std::filesystem::path& root, const Velora::Content::Synth::Recipe& recipe) {
  const Velora::Content::Synth::Sound sound = recipe.make();
  const engine::AudioData data{sound.rate(), 1, sound.ToPcm()};
  const auto type = recipe.music ? engine::AudioFileType::Ogg : engine::AudioFileType::Wav;
  const std::filesystem::path file = root / (recipe.path + (recipe.music ? ".ogg" : ".wav"));
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!(out << engine::EncodeAudio(data, type, kMusicQuality) << std::flush)) {
    throw std::runtime_error("Cannot write " + file.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_clips <resource folder>\n";
    return 2;
  }
  // The clips are independent, so a few threads share them out.
  const auto recipes = Velora::Content::Synth::Recipes();
  std::atomic<size_t> next = 0;
  std::vector<std::exception_ptr> failures(recipes.size());
  std::vector<std::jthread> workers;
  for (unsigned worker = 0; worker < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++worker) {
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < recipes.size();) {
        try {
          Write(argv[1], recipes[i]);
        } catch (...) {
          failures[i] = std::current_exception();
        }
      }
    });
  }
  workers.clear();
  for (const std::exception_ptr& failure : failures) {
    if (!failure) continue;
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      std::cerr << "make_clips: " << error.what() << "\n";
    }
    return 1;
  }
  return 0;
}
