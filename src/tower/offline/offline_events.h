#pragma once
// What the offline report tells the features above it, as events of the world's queue.

// The offline report, or the boost it led to, has gone: tutorials held back may start.
struct OfflineReportGone {};
