/*
 * Reports the names of entries that appear directly in one folder, whether created or renamed into
 * it. One overlapped request for changes stays open, signalling a manual-reset event when it
 * completes. appeared() drains each finished batch, passes the new names to note(), asks again,
 * and returns names_. The destructor cancels the open request and waits for it to finish before
 * closing the handles, because until then the system may still write into buffer and request.
 */
#include "FolderWatch.h"

#include <windows.h>

#include "platform/windows/Wide.h"

namespace steinfall {

// One request for changes stays open; appeared() takes what it has gathered and asks anew.
struct FolderWatch::System {
    HANDLE folder;
    OVERLAPPED request{};
    // Change records start on DWORD boundaries, so the buffer must start on one too.
    alignas(DWORD) char buffer[64 * 1024];

    void ask() {
        ReadDirectoryChangesW(folder, buffer, sizeof buffer, FALSE,
                              FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME, nullptr,
                              &request, nullptr);
    }
};

FolderWatch::FolderWatch(const std::filesystem::path& folder)
    : system_(new System{CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)}) {
    // The event is manual-reset, so it stays signalled until appeared() resets it.
    system_->request.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    system_->ask();
}

FolderWatch::~FolderWatch() {
    CancelIoEx(system_->folder, &system_->request);
    DWORD ignored = 0;
    // The TRUE flag blocks until the cancelled request has finished.
    GetOverlappedResult(system_->folder, &system_->request, &ignored, TRUE);
    CloseHandle(system_->request.hEvent);
    CloseHandle(system_->folder);
}

std::vector<std::string> FolderWatch::appeared() {
    DWORD got = 0;
    // The system reports a change a moment after it.
    while (WaitForSingleObject(system_->request.hEvent, 200) == WAIT_OBJECT_0 &&
           GetOverlappedResult(system_->folder, &system_->request, &got, FALSE)) {
        // Records are chained by NextEntryOffset, and an offset of 0 marks the last record in the
        // batch.
        for (const char* at = system_->buffer; got > 0;) {
            const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(at);
            if (change->Action == FILE_ACTION_ADDED ||
                change->Action == FILE_ACTION_RENAMED_NEW_NAME) {
                // FileNameLength counts bytes, so 10 bytes give 5 characters.
                note(utf8OfWide(
                    std::wstring_view(change->FileName, change->FileNameLength / sizeof(wchar_t))));
            }
            if (change->NextEntryOffset == 0) break;
            at += change->NextEntryOffset;
        }
        // The event is reset before asking again, so the next signal comes only from the new
        // request.
        ResetEvent(system_->request.hEvent);
        system_->ask();
    }
    return names_;
}

}  // namespace steinfall
