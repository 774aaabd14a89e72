#pragma once

#include <string>

#include "document/designdocument.h"
#include "document/filenames.h"
#include "document/prompts.h"

class QWidget;

namespace vun {

// How a flow that may touch the user's work ended: Done lets the caller go on.
enum class FlowOutcome { Done, Cancelled, Failed };

// The save and load flows and the question about unsaved changes, with their dialogs and messages.
class ProjectFlows {
public:
    ProjectFlows(DesignDocument& document, Prompts& prompts);

    // Opens the project named on the command line. A path that does not exist yet names the new
    // page without a message; its first save creates the file.
    void openAtStartup(QWidget* parent, const std::string& path);
    // Asks for a file name and saves the design and its scripts there.
    FlowOutcome saveFlow(QWidget* parent);
    // Offers to save unsaved changes, asks for a project file and reads it.
    FlowOutcome loadFlow(QWidget* parent);
    // Asks "Änderungen speichern ?" when the design has unsaved changes and saves on Yes. Done
    // when nothing is lost by going on: no changes, No, or Yes and a successful save.
    FlowOutcome offerToSave(QWidget* parent);

private:
    void readProject(QWidget* parent, const std::string& path);

    DesignDocument& m_document;
    Prompts& m_prompts;
};

// A file error as the designer's messages show it: the file and the system's reason.
QString errorText(const FileError& error);

}  // namespace vun
