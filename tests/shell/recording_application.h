// The application host without a toolkit, for the shell's tests: every step the shell asks of
// it goes into one journal, the main window and the About box are recording hosts, and the
// event loop runs the test's `inside` and returns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/form/main_form.h"
#include "shell/about_form.h"
#include "shell/application.h"

namespace zelvora::testing {

using Journal = std::vector<std::string>;

class RecordingWindow : public WindowHost {
 public:
  explicit RecordingWindow(Journal& journal) : journal_(journal) {}
  int MeasureLayoutUnit() override { return 16; }
  void ShowErrorMessage(const std::string& text) override { journal_.push_back("error " + text); }
  // Records how many headwords the start-up had listed by the time the window was shown.
  void ShowWindow() override {
    journal_.push_back("show Form1 with " + std::to_string(form->ListBox1.Items().size()) +
                       " rows");
  }
  void CloseWindow() override { journal_.push_back("close Form1"); }

  MainForm* form = nullptr;

 private:
  Journal& journal_;
};

class RecordingAboutBox : public AboutHost {
 public:
  explicit RecordingAboutBox(Journal& journal) : journal_(journal) {}
  // The platform's modal showing raises the activation once the dialog is visible.
  void ShowModal() override {
    form->DialogShown();
    journal_.push_back("show AboutBox: " + form->N_EG.Caption() + ", " + form->N_GE.Caption());
  }
  void ShowErrorMessage(const std::string& text) override { journal_.push_back("error " + text); }
  void FocusOKButton() override { journal_.push_back("focus OKButton"); }
  void OpenDocument(const platform::NativePath& folder, std::string_view name) override {
    opened.push_back(folder.Join(name).Text());
  }

  AboutForm* form = nullptr;
  std::vector<std::string> opened;

 private:
  Journal& journal_;
};

class RecordingApplication : public ApplicationHost {
 public:
  // Runs inside the event loop, with the main form.
  std::function<void(MainForm&)> inside;
  Journal journal;
  platform::NativePath settings_path;

  void SetTitle(const std::string& title) override { journal.push_back("title " + title); }
  MainForm& CreateMainWindow(const platform::NativePath& path) override {
    journal.push_back("create Form1");
    settings_path = path;
    form_ = std::make_unique<MainForm>(window_, path);
    window_.form = form_.get();
    return *form_;
  }
  AboutForm& CreateAboutBox(std::function<std::int32_t(int)> word_count) override {
    journal.push_back("create AboutBox");
    about_ = std::make_unique<AboutForm>(about_box_, std::move(word_count));
    about_box_.form = about_.get();
    return *about_;
  }
  int RunEventLoop() override {
    journal.push_back("event loop");
    if (inside) inside(*form_);
    return 0;
  }
  void Quit(int code) override { journal.push_back("quit " + std::to_string(code)); }
  void ListenForHandOvers(MainForm&, platform::InstanceChannel&) override {
    journal.push_back("listen for hand-overs");
  }
  bool TerminationRequested() const override { return terminated; }
  void DestroyAboutBox() override {
    journal.push_back("destroy AboutBox");
    about_.reset();
  }
  void DestroyMainWindow() override {
    journal.push_back("destroy Form1");
    form_.reset();
  }

  // The system asked the program to end before the event loop.
  bool terminated = false;

 private:
  RecordingWindow window_{journal};
  RecordingAboutBox about_box_{journal};
  std::unique_ptr<MainForm> form_;
  std::unique_ptr<AboutForm> about_;
};

}  // namespace zelvora::testing
