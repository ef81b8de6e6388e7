#pragma once

// The web queries of the program: a plain GET on the user-interface thread
// whose answer goes to a working file in TempMap or into memory.  A failure
// (no connection, refused, a wait over the time-out, a dropped connection, an
// answer too large for its kind) is reported by the result only; the callers
// decide what to show, and may ask for the reason and the HTTP status.  An
// HTTP error status is no failure: its body is the answer, and the callers'
// content checks reject it.

#include "core/http_get.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zx {

// An address that may be fetched or handed to the browser: http:// or
// https:// (any case), no blank or control character.
bool IsWebAddress(std::string_view text);

// What became of a query, for a caller that tells the user why it failed.
struct WebOutcome {
    bool ok = false;
    HttpFailure failure = HttpFailure::None;
    // The HTTP status of the answer; 0 when none came.
    long status = 0;
    bool operator==(const WebOutcome&) const = default;
};

struct WebAccess {
    // How long every query may wait.
    HttpLimits Limits;
    // The largest answer of a service's text, XML or JSON, and of a picture
    // (by the working file's extension).  A larger one fails like any other.
    std::size_t TextAnswerMaxBytes = 8u << 20;
    std::size_t PictureAnswerMaxBytes = 32u << 20;
    // An abortable GET is in progress; while it pumps events, another one
    // must not start (the stop button aborts only one).
    bool AbortableGetBusy = false;
    // What became of the latest query: a search of many pages tells from it
    // why it failed without carrying an outcome through every page.
    WebOutcome LastOutcome;
    bool operator==(const WebAccess&) const = default;
};

extern WebAccess webAccess;

// Why a query brought no usable answer, as the user reads it: whether the
// service could not be reached or answered with an error.  Empty when the
// service answered without an HTTP error (its content may still hold
// nothing), and when the query was not sent at all (NotSent).
std::string WebFailureText(const WebOutcome& outcome);

// Download into TempMap/fileName (the folder is created when missing)
// through the desktop's URL service.  The file holds exactly the answer on
// success and does not exist after a failure, so no older answer is taken
// for this one.  A caller with a stop of its own passes it as the hook: it
// runs during every wait, and true ends the download as Aborted.
bool TempMapDownload(const std::string& url, const std::string& fileName, WebOutcome* outcome = nullptr,
                     const SocketEventHook& onSocketEvent = {});

// GET with the program's browser-like header set into a file, which is
// replaced by the answer body.  After a failure the file is empty.  The hook
// as for TempMapDownload.
bool WebHttpClient(const std::string& url, const std::filesystem::path& file, WebOutcome* outcome = nullptr,
                   const SocketEventHook& onSocketEvent = {});

// GET with the client library's own defaults into memory; body is replaced on
// success and untouched on failure.
bool LibraryHttpGet(const std::string& url, std::string& body, WebOutcome* outcome = nullptr);

// GET with the library defaults that processes pending events at every socket
// event, and often while the connection is awaited, and stops when
// DownloadAbort gets set.  Clears DownloadAbort at its
// start.  On success the stream holds exactly the new body; on failure or
// abort it is left as it was.  Refused (false, not aborted, the outcome's
// failure NotSent, DownloadAbort untouched) while another abortable GET is
// in progress.
bool GetUrlToStreamAbortable(const std::string& url, std::string& stream, bool& aborted,
                             WebOutcome* outcome = nullptr);

// WebHttpClient that processes pending events and stops when DownloadAbort
// gets set, as GetUrlToStreamAbortable does (and refused alike while another
// abortable GET is in progress).  After a failure or an abort the file is empty.
bool WebHttpClientAbortable(const std::string& url, const std::filesystem::path& file, bool& aborted,
                            WebOutcome* outcome = nullptr);

} // namespace zx
