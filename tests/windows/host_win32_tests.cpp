// The Windows program's own Win32 code, run under wine: arguments, window
// placement by DPI, title-bar theme and console; and the real programs as a
// user starts them: resources, placement at each DPI, exit codes.
//   host_win32_tests.exe GROUP      (see check::run for the groups)
// The groups "resources" and "program" test the programs in the folder that
// TANDREL_PROGRAM_DIR names (scripts/build-windows makes it).

#include "check.h"

#include "console.h"

#include "command_line.h"
#include "host_entry.h"
#include "title_bar_theme.h"
#include "window_placement.h"

#include <windows.h>

#include <objbase.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace win32 {
std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << "(" << p.x << ", " << p.y << ") " << p.width << " x " << p.height;
}
} // namespace win32

namespace {

using namespace win32;

std::wstring besideThisProgram(const wchar_t* name)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + name;
}

// A program of the Windows build's folder.
std::wstring inProgramFolder(const wchar_t* name)
{
    const wchar_t* folder = _wgetenv(L"TANDREL_PROGRAM_DIR");
    return std::wstring(folder ? folder : L".") + L"\\" + name;
}

// A child process, its standard output read through a pipe, or started without
// standard handles as Windows starts a GUI program from a console (wine would
// otherwise hand it the console's handles).
struct Child {
    PROCESS_INFORMATION info{};
    HANDLE output = nullptr;

    Child(std::wstring commandLine, bool captureOutput, DWORD creationFlags = 0)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        HANDLE writeEnd = nullptr;
        if (captureOutput) {
            SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
            CreatePipe(&output, &writeEnd, &inherit, 0);
            SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
            startup.hStdOutput = writeEnd;
            startup.hStdError = writeEnd;
            startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        }
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, captureOutput, creationFlags, nullptr, nullptr, &startup, &info))
            std::printf("cannot start %ls (error %lu)\n", commandLine.c_str(), GetLastError());
        if (writeEnd)
            CloseHandle(writeEnd);
    }
    ~Child()
    {
        if (info.hProcess) {
            if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(info.hProcess, 99);
            CloseHandle(info.hProcess);
            CloseHandle(info.hThread);
        }
        if (output)
            CloseHandle(output);
    }

    std::string readOutput()
    {
        std::string text;
        char buffer[4096];
        DWORD read = 0;
        while (output && ReadFile(output, buffer, sizeof(buffer), &read, nullptr) && read > 0)
            text.append(buffer, read);
        return text;
    }

    DWORD exitCode(DWORD timeoutMs = 20000)
    {
        if (WaitForSingleObject(info.hProcess, timeoutMs) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD code = 0;
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }

    // The child's visible top-level window with the program's title.
    HWND waitForWindow(DWORD timeoutMs = 60000)
    {
        struct Search {
            DWORD process;
            HWND found;
        } search{info.dwProcessId, nullptr};
        for (DWORD waited = 0; waited < timeoutMs && !search.found; waited += 50) {
            EnumWindows(
                [](HWND window, LPARAM parameter) -> BOOL {
                    auto* s = reinterpret_cast<Search*>(parameter);
                    DWORD process = 0;
                    GetWindowThreadProcessId(window, &process);
                    wchar_t title[64] = {};
                    GetWindowTextW(window, title, 64);
                    if (process == s->process && IsWindowVisible(window) && std::wcscmp(title, mainWindowTitle) == 0) {
                        s->found = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&search));
            if (!search.found)
                Sleep(50);
        }
        return search.found;
    }
};

const std::wstring unpairedHigh(1, wchar_t(0xD800));
const std::wstring unpairedLow(1, wchar_t(0xDC01));

check::Group arguments("arguments", [] {
    struct Case {
        std::wstring commandLine;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {L"\"C:\\Program Files\\Tandrel Plus\\tandrel_plus.exe\"", {}},
        {L"tandrel_plus.exe plain words", {"plain", "words"}},
        {L"tandrel_plus.exe \"two words\" \"say \\\"hi\\\"\" \"\" last", {"two words", "say \"hi\"", "", "last"}},
        {L"tandrel_plus.exe \u0D1C\u0D4B\u0D38\u0D2B\u0D4D \u20B9100", {"ജോസഫ്", "₹100"}},
        {L"tandrel_plus.exe before " + unpairedHigh + L" after", {"before", "", "after"}},
        {L"tandrel_plus.exe x" + unpairedLow + L"y \U0001F4D6", {"", "📖"}},
    };
    for (const Case& c : cases)
        CHECK_EQ_IN(utf8FromUtf16(c.commandLine).value_or("(invalid UTF-16)"), argumentsFromCommandLine(c.commandLine.c_str()),
                    c.expected);
});

check::Group placement("placement", [] {
    struct Case {
        DWORD dpi;
        Placement expected;
    };
    const Case cases[] = {{96, {10, 10, 1280, 720}}, {120, {12, 12, 1600, 900}}, {144, {15, 15, 1920, 1080}},
                          {168, {17, 17, 2240, 1260}}};
    for (const Case& c : cases)
        CHECK_EQ_IN("dpi " + std::to_string(c.dpi), scaledPlacement(mainWindowLogical, c.dpi), c.expected);

});

struct AttributeCall {
    DWORD attribute;
    DWORD size;
    BOOL value;
};
std::vector<AttributeCall> attributeCalls;

HRESULT WINAPI recordAttribute(HWND, DWORD attribute, LPCVOID data, DWORD size)
{
    attributeCalls.push_back({attribute, size, size == sizeof(BOOL) ? *static_cast<const BOOL*>(data) : -1});
    return S_OK;
}

std::ostream& operator<<(std::ostream& out, const AttributeCall& c)
{
    return out << "(attribute " << c.attribute << ", size " << c.size << ", value " << c.value << ")";
}

bool operator==(const AttributeCall& a, const AttributeCall& b)
{
    return a.attribute == b.attribute && a.size == b.size && a.value == b.value;
}

check::Group theme("theme", [] {
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    const auto setDword = [key](DWORD value) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_DWORD, &value, sizeof(value));
    };
    const auto setText = [key](const wchar_t* text) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_SZ, text,
                        static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t)));
    };
    const auto remove = [key] { RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme"); };

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<AttributeCall> expected;
    };
    const Case cases[] = {
        {"dark apps (0)", [&] { setDword(0); }, {{20, 4, TRUE}}},
        {"light apps (1)", [&] { setDword(1); }, {{20, 4, FALSE}}},
        {"missing value", remove, {}},
        {"value of the wrong type", [&] { setText(L"0"); }, {}},
    };
    HWND window = CreateWindowExW(0, L"STATIC", mainWindowTitle, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    CHECK(window);
    for (const Case& c : cases) {
        c.arrange();
        attributeCalls.clear();
        applyTitleBarTheme(window, recordAttribute);
        CHECK_EQ_IN(c.name, attributeCalls, c.expected);
    }
    DestroyWindow(window);
    remove();
});

std::wstring versionString(const std::vector<BYTE>& block, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return L"(missing)";
    return std::wstring(static_cast<const wchar_t*>(value));
}

// Each program's version block, icon group and manifest.
void checkResources(const std::wstring& program, const char* description, const char* name)
{
    std::printf("  %ls\n", program.c_str());

    DWORD ignored = 0;
    std::vector<BYTE> block(GetFileVersionInfoSizeW(program.c_str(), &ignored));
    CHECK(!block.empty() && GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    const std::pair<const wchar_t*, std::string> strings[] = {
        {L"FileDescription", description},        {L"ProductName", "Tandrel Plus"},
        {L"InternalName", name},                  {L"OriginalFilename", std::string(name) + ".exe"},
        {L"FileVersion", "1.0.0+1"},               {L"ProductVersion", "1.0.0+1"},
    };
    for (const auto& [name, expected] : strings) {
        const std::string value = *utf8FromUtf16(versionString(block, name));
        std::printf("  %ls: %s\n", name, value.c_str());
        CHECK_EQ_IN(*utf8FromUtf16(name), value, std::string(expected));
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed);
    if (fixed) {
        CHECK_EQ(fixed->dwFileVersionMS, DWORD(0x00010000));
        CHECK_EQ(fixed->dwFileVersionLS, DWORD(0x00000001));
        CHECK_EQ(fixed->dwProductVersionMS, DWORD(0x00010000));
        CHECK_EQ(fixed->dwProductVersionLS, DWORD(0x00000001));
    }

    HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    CHECK(module);
    if (!module)
        return;

#pragma pack(push, 2)
    struct GroupHeader {
        WORD reserved, type, count;
    };
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    std::vector<int> sizes;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(101), RT_GROUP_ICON)) {
        const auto* header = static_cast<const GroupHeader*>(LockResource(LoadResource(module, found)));
        const auto* entries = reinterpret_cast<const GroupEntry*>(header + 1);
        for (WORD i = 0; i < header->count; ++i) {
            sizes.push_back(entries[i].width == 0 ? 256 : entries[i].width);
            CHECK_EQ_IN("icon image " + std::to_string(entries[i].id) + " present",
                        FindResourceW(module, MAKEINTRESOURCEW(entries[i].id), RT_ICON) != nullptr, true);
        }
    }
    std::sort(sizes.begin(), sizes.end());
    std::printf("  icon group 101:");
    for (int size : sizes)
        std::printf(" %d", size);
    std::printf("\n");
    CHECK_EQ_IN("icon group 101", sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));

    std::string manifest;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST))
        manifest.assign(static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found));
    for (const char* part : {"level=\"asInvoker\"", ">PerMonitorV2<", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        CHECK_EQ_IN(part, manifest.find(part) != std::string::npos, true);
    FreeLibrary(module);
}

check::Group resources("resources", [] {
    checkResources(inProgramFolder(L"tandrel_plus.exe"), "Tandrel Plus", "tandrel_plus");
    checkResources(inProgramFolder(L"tandrel-cli.exe"), "Tandrel Plus command line", "tandrel-cli");
    // This program carries the same manifest: the loader made it per-monitor aware.
    CHECK_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
});

// The thread is in a single-threaded COM apartment while the UI is made and after
// it no more: asking for the multithreaded one fails, or succeeds, accordingly.
HRESULT askForMultithreadedApartment()
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(result))
        CoUninitialize();
    return result;
}

// Around the UI: the thread is in a single-threaded apartment, the arguments
// after the program's path arrive, the UI's result is the exit code, and COM
// is released on the way out.
check::Group entry("entry", [] {
    HRESULT inside = S_OK;
    std::vector<std::string> seen;
    const int code = runHost([&](const std::vector<std::string>& arguments) {
        inside = askForMultithreadedApartment();
        seen = arguments;
        return 7;
    });
    CHECK_EQ(code, 7);
    CHECK_EQ(inside, RPC_E_CHANGED_MODE);
    CHECK_EQ(seen, (std::vector<std::string>{"entry"}));
    CHECK_EQ(askForMultithreadedApartment(), S_OK);
});

// The real program started as Explorer or a shell would, with arguments it
// ignores, at 96, 120 and 144 DPI (a fresh process each: the system DPI is
// read when a process starts): its window shows at the main window's placement
// for that DPI, and closing it ends the program with 0.
check::Group program("program", [] {
    const std::wstring command = L"\"" + inProgramFolder(L"tandrel_plus.exe") +
                                 L"\" plain \"two words\" \u0D1C\u0D4B\u0D38\u0D2B\u0D4D " + unpairedHigh + L" last";
    HKEY desktop = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &desktop, nullptr);
    for (const DWORD dpi : {DWORD(96), DWORD(120), DWORD(144)}) {
        const std::string context = "dpi " + std::to_string(dpi);
        RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
        Child child(command, false);
        HWND window = child.waitForWindow();
        CHECK_EQ_IN(context + ": a window", window != nullptr, true);
        if (!window)
            continue;
        RECT r{};
        GetWindowRect(window, &r);
        const Placement shown{r.left, r.top, r.right - r.left, r.bottom - r.top};
        std::printf("  %s: window at (%ld, %ld) %ld x %ld\n", context.c_str(), r.left, r.top, r.right - r.left,
                    r.bottom - r.top);
        CHECK_EQ_IN(context, shown, scaledPlacement(mainWindowLogical, dpi));
        PostMessageW(window, WM_CLOSE, 0, 0);
        CHECK_EQ_IN(context + ": exit code", child.exitCode(), DWORD(exitClosed));
    }
    const DWORD standard = 96;
    RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&standard), sizeof(standard));
    RegCloseKey(desktop);
});

std::string consoleText(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(console, &info);
    std::wstring text;
    std::vector<wchar_t> row(static_cast<size_t>(info.dwSize.X));
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
        std::wstring line(row.data(), read);
        line.erase(line.find_last_not_of(L' ') + 1);
        if (!line.empty())
            text += line + L"\n";
    }
    return utf8FromUtf16(text).value_or("(not UTF-16)");
}

// Started from a console program as from cmd (detached from it, without
// standard handles, as Windows starts a GUI program), the host finds the parent's
// console and writes there; started where there is no console, it makes none.
check::Group console("console", [] {
    FreeConsole();
    CHECK(AllocConsole());
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    const std::wstring command = L"\"" + besideThisProgram(L"host_win32_tests.exe") + L"\" console-child";
    {
        Child child(command, false, DETACHED_PROCESS);
        CHECK_EQ_IN("from a console", child.exitCode(), DWORD(Console::Parent));
    }
    const std::string text = consoleText(screen);
    for (const char* line : {"standard output: written to the parent's console\n", "standard error: errors too\n"})
        CHECK_EQ_IN(text, text.find(line) != std::string::npos, true);
    CloseHandle(screen);
    FreeConsole();
    Child child(command, false, DETACHED_PROCESS);
    CHECK_EQ_IN("without a console", child.exitCode(), DWORD(Console::None));
});

check::Group consoleChild("console-child", [] {
    const Console console = attachConsole();
    // Through the standard handles: wine's C runtime cannot reopen a stream that
    // started without a console, so stdio writes are not what is checked here.
    const auto write = [](DWORD standardHandle, const char* text) {
        DWORD written = 0;
        WriteFile(GetStdHandle(standardHandle), text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    };
    write(STD_OUTPUT_HANDLE, "standard output: written to the parent's console\n");
    write(STD_ERROR_HANDLE, "standard error: errors too\n");
    std::exit(static_cast<int>(console));
});

} // namespace

int main(int argc, char** argv)
{
    return check::run(argc, argv);
}
