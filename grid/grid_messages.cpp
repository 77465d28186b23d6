/*
 * Turns the model's refusal codes into Portuguese warnings and hooks a model's refused signal to a
 * prompter that shows them.
 */
#include "grid/grid_messages.h"

#include "common/prompter.h"
#include "common/ptbr.h"

QString GridRefusalText(GridModel::Refusal refusal, GridModel::Program program) {
    switch (refusal) {
        case GridModel::Refusal::LockedTable:
            return QStringLiteral("Tabela bloqueada para edição!");
        case GridModel::Refusal::BlockDoesNotFit: {
            QString t = QStringLiteral(
                "A informação não pode ser colada porque as áreas de transferência e de colagem "
                "possuem tamanhos diferentes");
            // The back-analysis tool's copy says it without the final full stop.
            if (program != GridModel::Program::BackAnalysis) t += u'.';
            return t;
        }
        // Leaves the switch for the shared return below, which also serves any value without a
        // case.
        case GridModel::Refusal::NotANumber:
            break;
    }
    return ptbr::invalidNumberText();
}

QMetaObject::Connection SayGridRefusals(GridModel& model, Prompter& prompter) {
    // Each call adds another connection, so calling twice for one model shows every warning twice.
    return QObject::connect(
        &model, &GridModel::refused, &model, [&model, &prompter](GridModel::Refusal refusal) {
            // The program is read at each refusal, so a later change of it alters the wording.
            prompter.message(GridRefusalText(refusal, model.program()), Prompter::Icon::Warning);
        });
}
