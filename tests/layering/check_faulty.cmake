# The layering checks on the faulty tree (faulty/): configuring it must fail on the link
# that reaches Qt, and the include scan must name each toolkit include, and nothing else.
# cmake -DZWP_SOURCE_DIR=... -DWORK_DIR=... -P check_faulty.cmake
set(fixture ${CMAKE_CURRENT_LIST_DIR}/faulty)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${WORK_DIR} -DZWP_SOURCE_DIR=${ZWP_SOURCE_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK_DIR})
string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
if(status EQUAL 0 OR NOT err MATCHES "zwp_model links Qt \\(zwp_model -> zwp_qt_canvas -> Qt6::Gui\\)")
  message(FATAL_ERROR "configuring the faulty tree: status ${status}, expected the link of zwp_model to Qt:\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${fixture} -DQT_FOLDERS=canvas/qt
                        -P ${ZWP_SOURCE_DIR}/cmake/check_engine_includes.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "src/[^:]*: [^\n]*" found "${err}")
set(expected "src/lang/lang.h: #include <QImage>" "src/lang/lang.h: #  include <QtGui/QPainter>"
             "src/lang/lang.h: #include \"canvas/qt/qt_canvas.h\"")
if(status EQUAL 0 OR NOT found STREQUAL expected)
  message(FATAL_ERROR "the include scan of the faulty tree: status ${status}, found\n  ${found}\nexpected\n  ${expected}")
endif()
message(STATUS "the layering checks refuse the faulty tree")
