// Every text form of numbers, angles and dates the program reads or writes.
#pragma once

#include "common/form_coordinate.h"
#include "common/text_angles.h"
#include "common/text_dates.h"
#include "common/text_messages.h"
#include "common/text_numbers.h"
