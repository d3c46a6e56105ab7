/*
 * Defines an empty type with no data, for includers to name.
 */
#pragma once

struct Other {};
