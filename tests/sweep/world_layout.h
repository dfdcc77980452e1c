#pragma once
// The world a road reads besides its document (the off-line folder's dictionaries, catalogues and
// party files, the portal's answers) as a writer that lays every value out on a line of its own
// would give it: a road must go as it goes on the compact world.

#include <filesystem>
#include <string>

namespace kvad::sweep {

// The document with every value element's text (text or CDATA) on a line of its own, CR LF and
// tabs around it, but for a text with white space of its own at an edge; bytes that are no XML
// come back as they are.
std::string LaidOutDocument(const std::string& bytes);

// The road's script with each XML file or folder it copies into the off-line folder or gives as
// a portal answer replaced by a laid-out copy made in `folder`. Names relative to the run's own
// folder (the document swept, the waiting document) stay as they are.
std::string ScriptOnLaidOutWorld(const std::string& script, const std::filesystem::path& folder);

}  // namespace kvad::sweep
