#pragma once

#include <memory>

class AppContext;
class ScreenServices;

// Screen services for states run without a window (benchmarks): dialogs
// answer no, choosers choose nothing, navigation goes nowhere, and messages
// go to standard error.
class HeadlessServices {
public:
    explicit HeadlessServices(AppContext& stores);
    ~HeadlessServices();
    ScreenServices& services() { return *m_services; }

private:
    struct Seams;
    std::unique_ptr<Seams> m_seams;
    std::unique_ptr<ScreenServices> m_services;
};
