#include "engine/platform/messages.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

struct Message {
  std::string object, name, parameter;
};

std::vector<Message> queue;

void DeliverMessages() {
  // Taken first, so that a message sent by a receiver waits for the next frame.
  for (const Message& message : std::exchange(queue, {})) {
    const GameObject* object = Scene::Find(message.object);
    auto* receiver = object ? object->GetComponent<MessageReceiver>() : nullptr;
    if (receiver) Guarded([&] { receiver->OnMessage(message.name, message.parameter); });
  }
}

}  // namespace

void SendMessage(std::string object, std::string message, std::string parameter) {
  static bool scheduled = false;
  if (!std::exchange(scheduled, true)) Loop::AddSystem(Stage::Messages, &DeliverMessages);
  queue.push_back({std::move(object), std::move(message), std::move(parameter)});
}

}  // namespace engine
