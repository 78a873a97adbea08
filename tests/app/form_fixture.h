#pragma once
// Runs the real window in a temporary working directory with a colour name file of the
// test's choice, and answers its message boxes by recording them.

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/svg_form.h"
#include "catalogue/color_table.h"
#include "platform/core/messages.h"
#include "platform/qt/status_bar.h"

// Thrown by the recorded halt so that a test sees the exit code without the process ending.
struct ProgramHalted {
  int exitCode;
};

class FormTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseForm(); }

  // Closes the window and leaves its working directory, so that a test may open another.
  void CloseForm() {
    form_.reset();
    svgForm = nullptr;
    if (opened_) InstallMessageHandlers(previous_);
    opened_ = false;
    if (!previousDir_.empty()) std::filesystem::current_path(previousDir_);
    previousDir_.clear();
    if (!workDir_.empty()) std::filesystem::remove_all(workDir_);
  }

  // A working directory holding `contents` as ColorNames.txt (none when nullopt).
  void UseColorFile(std::optional<std::string> contents) {
    workDir_ = std::filesystem::temp_directory_path() /
               ("farbkreis-form-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(workDir_);
    std::filesystem::create_directories(workDir_);
    if (contents) WriteFile("ColorNames.txt", *contents);
  }

  void WriteFile(const std::string& name, const std::string& contents) {
    std::FILE* file = std::fopen((workDir_ / name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(contents.data(), 1, contents.size(), file);
    std::fclose(file);
  }

  // The shipped file of named colours.
  void UseShippedColors() {
    UseColorFile(std::nullopt);
    std::filesystem::copy_file(std::filesystem::path(FARBKREIS_SOURCE_DIR) / "data/ColorNames.txt",
                               workDir_ / "ColorNames.txt");
  }

  // Creates the window (which runs its start-up sequence) and shows it.
  void OpenForm() {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(workDir_);
    previous_ = InstallMessageHandlers({
        [this](const std::string& text) { errors_.push_back(text); },
        [this](const std::string& text) { plainMessages_.push_back(text); },
        [](int exitCode) { throw ProgramHalted{exitCode}; },
    });
    opened_ = true;
    ResetColorTable();
    form_ = std::make_unique<TsvgForm>();
    svgForm = form_.get();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  const std::filesystem::path& workDir() const { return workDir_; }
  TsvgForm& form() { return *form_; }
  QWindow* window() { return form_->windowHandle(); }
  QString panel(int index) { return form_->StatusBar->PanelText(index); }

  std::vector<std::string> errors_;
  std::vector<std::string> plainMessages_;
  std::unique_ptr<TsvgForm> form_;

 private:
  std::filesystem::path workDir_;
  std::filesystem::path previousDir_;
  MessageHandlers previous_;
  bool opened_ = false;
};
