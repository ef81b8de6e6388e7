#pragma once

// The web queries of the program: a plain GET on the user-interface thread
// whose answer goes to a working file in TempMap or into memory.  A failure
// (no connection, refused, a wait over the time-out, a dropped connection) is
// reported by the result only; the callers decide what to show.  An HTTP
// error status is no failure: its body is the answer, and the callers'
// content checks reject it.

#include <filesystem>
#include <string>
#include <string_view>

namespace zx {

// An address that may be fetched or handed to the browser: http:// or
// https:// (any case), no blank or control character.
bool IsWebAddress(std::string_view text);

struct WebAccess {
    // Longest wait for the server at any single step (connecting, each read).
    long WaitTimeoutMs = 90000;
    // An abortable GET is in progress; while it pumps events, another one
    // must not start (the stop button aborts only one).
    bool AbortableGetBusy = false;
};

extern WebAccess webAccess;

// Download into TempMap/fileName (the folder is created when missing)
// through the desktop's URL service.  The file holds exactly the answer on
// success and does not exist after a failure, so no older answer is taken
// for this one.
bool TempMapDownload(const std::string& url, const std::string& fileName);

// GET with the program's browser-like header set into a file, which is
// replaced by the answer body.  After a failure the file is empty.
bool WebHttpClient(const std::string& url, const std::filesystem::path& file);

// GET with the client library's own defaults into memory; body is replaced on
// success and untouched on failure.
bool LibraryHttpGet(const std::string& url, std::string& body);

// GET with the library defaults that processes pending events at every socket
// event and stops when DownloadAbort gets set.  Clears DownloadAbort at its
// start.  On success the stream holds exactly the new body; on failure or
// abort it is left as it was.  Refused (false, not aborted) while another
// abortable GET is in progress.
bool GetUrlToStreamAbortable(const std::string& url, std::string& stream, bool& aborted);

} // namespace zx
