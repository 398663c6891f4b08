#pragma once

#include <string>
#include <string_view>

namespace engine {

// Implemented by a component that native code may address. It decides itself which messages it knows.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual void OnMessage(std::string_view message, std::string_view parameter) = 0;
};

// Queues a message for the Messages stage of the next frame, which hands it to the receiver on the active
// object of that name. Without such a receiver it is dropped.
void SendMessage(std::string object, std::string message, std::string parameter);

}  // namespace engine
