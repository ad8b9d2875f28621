// The main window's title: the editor's name, the document's name and, while another file is
// compared with it, that file's.
#pragma once

constexpr const char* kEditorTitle = "KVN Model Editor";

// "KVN Model Editor" for an untitled name, else "KVN Model Editor - name"; while a file is
// compared, " - compared with NAME" closes it.
void SetDocumentTitle(const char* name);
