#include "ui/framework/report_screen_state.h"

#include "settings/global_settings.h"

ReportScreenState::ReportScreenState(QObject* parent) : ScreenState(parent) {}

QString ReportScreenState::orgName() const { return settings().orgName; }
