#pragma once
// Text prompts and message boxes with asynchronous answers, and the developer log.
#include <deque>
#include <string>
#include <vector>

namespace rt {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Returns the request id; the answer reaches onDialogReply on the main loop.
  virtual int textPrompt(const std::string& title, const std::string& defaultText) = 0;
  virtual void messageBox(const std::string& text) = 0;
  virtual void hideKeyboard() {}
};

// For tests: keeps the prompts; the test answers them through the harness.
class FakeDialogs : public Dialogs {
 public:
  struct Prompt {
    int id;
    std::string title, defaultText;
  };
  std::vector<Prompt> prompts;
  std::vector<std::string> messages;
  int textPrompt(const std::string& title, const std::string& defaultText) override {
    prompts.push_back({nextId_, title, defaultText});
    return nextId_++;
  }
  void messageBox(const std::string& text) override { messages.push_back(text); }

 private:
  int nextId_ = 1;
};

}  // namespace rt
