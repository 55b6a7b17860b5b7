// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's windows open, seen from inside Windows (wine's desktop, where wine and not
// an X window manager places windows): the main window, and the setup dialog opened with
// Return, where Windows puts a new window it is given no place for (CW_USEDEFAULT), not where
// Qt would centre them. Writes one line per finding to REPORT, "ok" last when all held.
// Usage: placement_probe.exe PEATORI.exe REPORT SECONDS
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static FILE* report;
static int failures;

struct search {
    DWORD process;
    const wchar_t* title;
    HWND found;
};

static BOOL CALLBACK match(HWND window, LPARAM parameter) {
    struct search* search = (struct search*)parameter;
    wchar_t title[64];
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window) &&
        GetWindowTextW(window, title, 64) && wcscmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

static DWORD remaining(ULONGLONG deadline) {
    const ULONGLONG now = GetTickCount64();
    return now < deadline ? (DWORD)(deadline - now) : 0;
}

// The process's visible top-level window of that title, waited for until the deadline.
static HWND wait_for(DWORD process, const wchar_t* title, ULONGLONG deadline) {
    struct search search = {.process = process, .title = title, .found = NULL};
    while (!search.found && GetTickCount64() < deadline) {
        EnumWindows(match, (LPARAM)&search);
        if (!search.found) Sleep(50);
    }
    return search.found;
}

// The window's frame at the place Windows gives a new window; Qt's own would be the middle
// of the screen, or of the main window.
static void expect_default(const char* what, HWND window, POINT place) {
    RECT r;
    GetWindowRect(window, &r);
    if (r.left != place.x || r.top != place.y) {
        fprintf(report, "FAIL: %s at %ld,%ld (%ldx%ld), not at the default place %ld,%ld\n", what,
                r.left, r.top, r.right - r.left, r.bottom - r.top, place.x, place.y);
        ++failures;
    } else {
        fprintf(report, "%s at %ld,%ld, the default place\n", what, r.left, r.top);
    }
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) return 2;
    report = _wfopen(argv[2], L"w");
    if (!report) return 2;
    const ULONGLONG deadline = GetTickCount64() + 1000ULL * (ULONGLONG)_wtoi(argv[3]);

    // Wine gives every new window the same default place, the work area's corner, and
    // Windows the next step of its cascade: asked here, it is where wine puts the game's.
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                 CW_USEDEFAULT, 0, NULL, NULL, GetModuleHandleW(NULL), NULL);
    RECT probe_rect;
    GetWindowRect(probe, &probe_rect);
    DestroyWindow(probe);
    const POINT place = {probe_rect.left, probe_rect.top};

    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION game;
    if (!CreateProcessW(argv[1], NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &game)) {
        fprintf(report, "FAIL: the game did not start (%lu)\n", GetLastError());
        fclose(report);
        return 1;
    }
    HWND main_window = wait_for(game.dwProcessId, L"ペアトリ", deadline);
    if (!main_window) {
        fprintf(report, "FAIL: no main window\n");
        ++failures;
    } else {
        expect_default("the main window", main_window, place);
        // スタート has the focus: Return opens the setup dialog, once the game waits for input
        // in the foreground.
        WaitForInputIdle(game.hProcess, remaining(deadline));
        SetForegroundWindow(main_window);
        WaitForInputIdle(game.hProcess, remaining(deadline));
        INPUT keys[2] = {
            {.type = INPUT_KEYBOARD, .ki = {.wVk = VK_RETURN}},
            {.type = INPUT_KEYBOARD, .ki = {.wVk = VK_RETURN, .dwFlags = KEYEVENTF_KEYUP}}};
        SendInput(2, keys, sizeof keys[0]);
        HWND dialog = wait_for(game.dwProcessId, L"設定", deadline);
        if (!dialog) {
            fprintf(report, "FAIL: no setup dialog\n");
            ++failures;
        } else {
            expect_default("the setup dialog", dialog, place);
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        }
        PostMessageW(main_window, WM_CLOSE, 0, 0);
    }
    const ULONGLONG now = GetTickCount64();
    if (WaitForSingleObject(game.hProcess, now < deadline ? (DWORD)(deadline - now) : 0) !=
        WAIT_OBJECT_0) {
        TerminateProcess(game.hProcess, 1);
        fprintf(report, "FAIL: the game did not end when closed\n");
        ++failures;
    }
    if (!failures) fprintf(report, "ok\n");
    fclose(report);
    return failures ? 1 : 0;
}
