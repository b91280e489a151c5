#include "report_screen_state.h"

#include "global_settings.h"

ReportScreenState::ReportScreenState(QObject* parent) : ScreenState(parent) {}

QString ReportScreenState::orgName() const { return settings().orgName; }
