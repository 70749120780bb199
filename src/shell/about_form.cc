/*
 * Refreshes the About box's two counts on each showing and handles its download button, leaving
 * the dialog work to host_, which is held by reference and must outlive the form.
 */
#include "shell/about_form.h"

#include "browser/form/main_form.h"
#include "shell/about_texts.h"
#include "shell/download_page.h"

namespace zelvora {

AboutForm::AboutForm(AboutHost& host, std::function<std::int32_t(int)> word_count)
    : Label1("Label1", {88, 8, 185, 16}, kAboutProductName),
      Label2("Label2", {88, 24, 153, 16}, kAboutVersion),
      Label3("Label3", {88, 40, 113, 16}, kAboutEnglishGerman),
      N_EG("N_EG", {216, 40, 97, 16}),
      Label5("Label5", {88, 56, 113, 16}, kAboutGermanEnglish),
      N_GE("N_GE", {216, 56, 97, 16}),
      host_(host),
      word_count_(std::move(word_count)) {}

bool AboutForm::RunEvent(const std::function<void()>& event) {
  return RunShowingErrors(event, [this](const std::string& text) { host_.ShowErrorMessage(text); });
}

void AboutForm::DialogShown() {
  host_.FocusOKButton();
  // Through RunEvent, a failing count lookup ends in the error box instead of escaping to the
  // caller.
  RunEvent([this] { FormActivate(); });
}

void AboutForm::FormActivate() {
  N_EG.SetCaption(WordCountText(word_count_(0)));
  N_GE.SetCaption(WordCountText(word_count_(1)));
}

void AboutForm::Button1Click() {
  // Nothing is caught here; a caller that wants errors shown runs this through RunEvent.
  const platform::NativePath folder = DownloadPageFolder();
  WriteDownloadPage(folder.Join(kDownloadPageName));
  host_.OpenDocument(folder, kDownloadPageName);
}

}  // namespace zelvora
