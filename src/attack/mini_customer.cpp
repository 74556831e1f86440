#include "attack/mini_customer.h"
