#pragma once

#include "framework/entities/button.h"

namespace Velora::Application::Entities {

using Velora::Entities::Node;

// A two-state switch: a knob that slides over a coloured ground. The switch it drives owns the state; the
// toggle only shows it.
class ButtonToggle : public Velora::Entities::Button {
 public:
  Node* action = nullptr;  // the knob
  Node* background = nullptr;
  Rgba colorBackgroundEnabled = Rgba::White();
  Rgba colorBackgroundDisabled = Rgba::White();

  // Flips the switch.
  virtual void OnStateChanged() = 0;
  virtual void OnApplicationResumed();
  // At once, without an event.
  virtual void SetState(bool state);
  virtual void SetStateEnabled();
  virtual void SetStateDisabled();
  // Flips the switch, then animates to the state the switch really has.
  virtual void ChangeState();
  virtual void ChangeStateEnabled();
  virtual void ChangeStateDisabled();
  virtual bool GetState() const = 0;

  void OnEnable() override;
  void OnPointerClick() override;

 private:
  void Animate(Rgba color, float x);
};

class ButtonToggleMusic : public ButtonToggle {
 public:
  // A paused switch reads as off.
  bool GetState() const override;
  void OnStateChanged() override;
};

class ButtonToggleSound : public ButtonToggle {
 public:
  bool GetState() const override;
  void OnStateChanged() override;
};

class ButtonToggleVibration : public ButtonToggle {
 public:
  bool GetState() const override;
  void OnStateChanged() override;
};

class ButtonToggleDevelop : public ButtonToggle {
 public:
  bool GetState() const override;
  void OnStateChanged() override;
};

}  // namespace Velora::Application::Entities
