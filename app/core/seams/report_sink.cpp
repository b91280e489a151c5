/*
 * The fallback for sinks without a preview: deliver()'s answer decides the count.
 */
#include "seams/report_sink.h"

QCoro::Task<bool> ReportSink::deliverCounted(PreviewCopy, IssueCopy issue)
{
    co_return co_await issue([this](ReportFile copy) { return deliver(std::move(copy)); });
}
